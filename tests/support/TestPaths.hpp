#pragma once

namespace delve::test {

// The tests' own fixture folder (tests/fixtures), for suites that load small content sets.
const char* FixturesDir();
// The game program built beside the tests, for suites that run it as a player would.
const char* DelveBinary();

}  // namespace delve::test
