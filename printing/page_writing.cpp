/*
 * Starts and ends every printout in the print font, and places text at a given x by moving the
 * document's left indent there for one paragraph and restoring it afterwards.
 */
#include "printing/page_writing.h"

#include <utility>

#include "platform/basic/text.h"

namespace printing {

void StartPrintout(ui::PrintDocument& doc, const PrintFontSettings& font, std::string title) {
    doc.Clear();
    doc.setTitle(std::move(title));
    doc.font = font.font();
    doc.TextColor = font.PrintFontColor;
    doc.LineColor = font.PrintFontColor;
    doc.MarginLeft = doc.MarginRight = doc.MarginTop = doc.MarginBottom = 0;
    // Another layout may have left its indents.
    doc.IndentLeft = doc.IndentRight = 0;
    doc.StartDoc();
}

void EndPrintout(ui::PrintDocument& doc, const PrintFontSettings& font) {
    doc.EndDoc();
    // Only the size is reset after EndDoc; name, style and colours stay as StartPrintout set them.
    doc.font.size = font.PrintFontSize;
}

void WriteAt(ui::PrintDocument& doc, double x, std::string_view text) {
    const double indent = doc.IndentLeft;
    // IndentLeft counts from the margin, so x - MarginLeft makes wrapped lines start at x;
    // restoring the old indent keeps the next text unaffected.
    doc.IndentLeft = x - doc.MarginLeft;
    doc.CurrentX = x;
    doc.Paragraph(text);
    doc.IndentLeft = indent;
}

void WriteCentred(ui::PrintDocument& doc, double x, std::string_view text) {
    // Half the trimmed width: a text 1000 twips wide centred on 3000 starts at 2500.
    WriteAt(doc, x - doc.TextWidth(basic::Trim(text)) / 2, text);
}

}  // namespace printing
