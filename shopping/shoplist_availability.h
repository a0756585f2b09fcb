#pragma once
#include "shopping/select/select_host.h"

// Which of the shopping list window's menu items and side toolbar buttons
// can be chosen, worked out from its state alone, so that a menu item and
// the side button of the same command always agree.
namespace shopping {

struct ShoplistInputs {
    // The select screen open over the list, if any.
    SelectScreen screen = SelectScreen::None;
    // The print preview (of the list or of the worksheet) is up.
    bool previewOpen = false;
    // Save, Clear Grid and the side toolbar's Copy follow the list's changes.
    bool saveGroupOn = true;
    // A grid row with an item is chosen: it can be deleted.
    bool rowDeleteOffered = false;
    // The Edit menu found an item in the first row when it last opened.
    bool copyOffered = false;
};

struct ShoplistCommands {
    bool options = false;         // the "&Options" menu
    bool cookbook = false;        // "Select Cook&book"
    bool newList = false;         // "&New Shopping List", side button 1
    bool openList = false;        // "&Open an Existing List", side button 2
    bool deleteList = false;      // "Delete an &Existing List", side button 3
    bool gridBackground = false;  // "Grid &Background Selector", side button 4
    bool gridTextColor = false;   // "Grid &Text  Color", side button 5
    bool panelColor = false;      // "Panel &Color", side button 6
    bool quickSelect = false;     // "&Quick Select"
    bool recipeSelect = false;    // "&Recipe Select"
    bool deleteRow = false;       // "&Delete Item from Grid"
    bool clearGrid = false;       // "&Clear Grid"
    bool save = false;            // "&Save"
    bool worksheet = false;       // "Print &Worksheet", side button 8
    bool print = false;           // "&Print", side button 9
    bool copyMenu = false;        // Edit > "&Copy"
    bool copyPopup = false;       // "Cop&y" in the Options popup, where it shows
    bool copySide = false;        // side button 7
    bool helpSide = false;        // side button 10
    bool exitSide = false;        // side button 11

    bool operator==(const ShoplistCommands&) const = default;
};

ShoplistCommands Availability(const ShoplistInputs& state);

}  // namespace shopping
