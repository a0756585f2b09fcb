#pragma once
#include <filesystem>
#include <string>

#include "backup/store/target_folder.h"
#include "food_storage/store/storage_table.h"

// The readers of the windows that open a restored file, each as a check of
// the file's staged copy: a restore refuses what its window would not read
// whole, before anything of the program's is replaced.
namespace backup {

// A type's index file, as the recipe lists read it.
StagedReader IndexFileReader();

// The cookbook's data file as its window reads it on opening, with the
// index files staged beside it: every record as the store writes it, none
// past its end that a list names. An older data file of cookbook 1 is read
// as its conversion will leave it.
StagedReader CookbookDataReader(int cookbook);

// The year's file, staged under its own name, as the menu planner reads it.
StagedReader YearFileReader(int year);

// A file of the storage kind's set, by its name in the program folder, read
// as the food storage window reads it, with as many items as the program
// keeps in it: 480 in the table, one a row in the default titles, one an
// amount row in the default amounts, one in the number in family.
StagedReader StorageFileReader(food_storage::StorageKind kind, const std::string& programName);

}  // namespace backup
