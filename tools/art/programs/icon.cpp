#include "screens/Icon.h"

#include "atlas/Pixels.h"

// The build names the file to write.
int main(int argc, char** argv) {
    if (argc != 2) return 1;
    art::writePng(art::applicationIcon(), argv[1]);
}
