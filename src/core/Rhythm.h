#pragma once

// The beats by which things blink and bob between levels. Each is ticked once a frame.

// Two phases of the same length, in turn.
class Alternation {
public:
    explicit Alternation(int phaseFrames) : phaseFrames(phaseFrames) {}

    // Whether the second phase is on.
    bool tick() {
        frame = (frame + 1) % (2 * phaseFrames);
        return frame >= phaseFrames;
    }

private:
    int phaseFrames;
    int frame = 0;
};

// A movement there and back at a steady speed.
class Bob {
public:
    Bob(double speed, int strokeFrames) : speed(speed), strokes(strokeFrames) {}

    // How far to move in this frame.
    double tick() {
        const double step = returning ? -speed : speed;
        returning = strokes.tick();
        return step;
    }

private:
    double speed;
    Alternation strokes;
    bool returning = false;
};

// The throb of a badge that marks something new: strong for 9 frames and weak for 11.
class BadgePulse {
public:
    // Whether it is strong.
    bool tick() {
        countnotif = countnotif % period + 1;
        return countnotif < firstWeakFrame;
    }

private:
    static constexpr int period = 20, firstWeakFrame = 10;

    int countnotif = 0;
};
