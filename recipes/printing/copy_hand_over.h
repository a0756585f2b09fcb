#pragma once
#include <cstdint>

namespace printing {

// What the ingredient copy dialog hands back to the recipe window's copy:
// how the ingredient lines are laid out. The dialog starts every showing
// from two columns; closed without OK (its close box, Esc) it hands back
// NoCopy: the user backed out, and nothing is copied.
struct CopyHandOver {
    static constexpr std::int16_t NoCopy = 0;
    static constexpr std::int16_t TwoColumns = 1;
    static constexpr std::int16_t OneColumn = 2;

    std::int16_t IngredientCopyLayout = TwoColumns;
};

}  // namespace printing
