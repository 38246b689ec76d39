#pragma once

#include <string>

// Levels are numbered from 1, five stages to a world.
inline constexpr int worldCount = 5;
inline constexpr int stagesPerWorld = 5;
inline constexpr int levelCount = worldCount * stagesPerWorld;

constexpr int worldOf(int level) { return (level - 1) / stagesPerWorld + 1; }
constexpr int stageOf(int level) { return (level - 1) % stagesPerWorld + 1; }

// What a level's files, map picture and saved rating are named by: "2_3" for level 8.
inline std::string levelKey(int level) { return std::to_string(worldOf(level)) + "_" + std::to_string(stageOf(level)); }
