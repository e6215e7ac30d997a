#pragma once

namespace delve::build {

// The data folder of the source tree this program was built from: the last place the game
// looks for its content, and where tests, benchmarks and tools find the shipped data.
// Defined in a file the build writes, so that no other compile holds the checkout's path
// and a compiler cache serves every other source to a checkout in another folder.
const char* SourceDataDir();

}  // namespace delve::build
