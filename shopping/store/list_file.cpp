/*
 * Turns a ShoppingList into the bytes of its file and back. EncodeListFile writes two quoted items
 * for each grid row, taking the text from the entry line behind the row, and SaveListFile writes
 * those bytes through a temporary file. DecodeListFile and OpenListFile both read the items in
 * pairs through EntriesOf, which drops any pair whose item is empty. OpenListFile clears the list
 * before reading, so a file that cannot be read leaves it empty.
 */
#include "shopping/store/list_file.h"

#include "platform/basic/atomic_write.h"
#include "platform/basic/text.h"

namespace shopping {

std::string EncodeListFile(const ShoppingList& list) {
    std::vector<std::string> items;
    items.reserve(static_cast<std::size_t>(list.Rows()) * 2);
    // Rows start at 1 and stop before Rows(): a 16-row grid writes rows 1 to 15, which is 30
    // items.
    for (int r = 1; r < list.Rows(); ++r) {
        const auto line = list.LineAtRow(r);
        if (!line) {
            items.emplace_back();
            items.emplace_back();
            continue;
        }
        const std::string& text = list.EntryLines()[static_cast<std::size_t>(*line)];
        items.push_back("  " + ItemOfLine(text));
        items.push_back(AmountOfLine(text));
    }
    return basic::EncodeQuotedLines(items);
}

namespace {

std::vector<ListEntry> EntriesOf(const std::vector<std::string>& items) {
    std::vector<ListEntry> entries;
    for (std::size_t i = 0; i < items.size(); i += 2) {
        // With an odd count, the last item has no amount line and gets an empty amount.
        ListEntry entry{ItemText(items[i]), i + 1 < items.size() ? AmountText(items[i + 1]) : std::string()};
        if (!entry.item.empty()) entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace

std::vector<ListEntry> DecodeListFile(std::string_view bytes) { return EntriesOf(basic::DecodeQuotedItems(bytes)); }

OpenedList OpenListFile(const std::filesystem::path& path, ShoppingList& list) {
    list.Clear();
    auto file = basic::ReadQuotedLineFile(path, MaxListFileBytes);
    // Nothing read: the list stays as the clear left it.
    if (!basic::ReadInPart(file.result)) return {file.result, 0};
    // Every row gives two items: a last one alone lost its amount's line.
    if (file.result == basic::FileRead::Read && file.items.size() % 2 != 0) file.result = basic::FileRead::CutShort;
    // Opened lines keep the file's order, whatever order the list had before.
    list.SetOrderOption(OrderOption::AsEntered);
    const int leftOut = list.ReplaceLines(EntriesOf(file.items));
    // Set after filling, so the list just opened counts as matching its file.
    list.SetListChanged(false);
    return {file.result, leftOut};
}

basic::WriteResult SaveListFile(const std::filesystem::path& path, const ShoppingList& list) {
    return basic::AtomicWriteFileSaying(path, EncodeListFile(list));
}

}  // namespace shopping
