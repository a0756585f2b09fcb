/*
 * Gives the tests the program's shipped-files folder as a path, from a build-time constant.
 */
#include "food_storage/tests/storage_fixture.h"

namespace food_storage::testing {

std::filesystem::path BuildProgramFolder() { return PANTRIVO_PROGRAM_DIR; }

}  // namespace food_storage::testing
