// The printer's document on paper, on the clipboard and in the preview, and
// the printer's own dialogs.
#include <QAbstractScrollArea>
#include <QClipboard>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFontDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>

#include "platform/qt/page_painter.h"
#include "sample_window.h"

namespace platform::qt::testing {
namespace {

// Two pages: a heading and a rule on the first, a line of text on the second.
void WriteTwoPages(ui::PrintDocument& document) {
    // The font and colours are set before StartDoc, so the first page is written with them. A
    // LineWidth of 60 is on the same twip scale the clipboard test uses, where 1440 make an inch.
    document.font = {"Times New Roman", 36, true};
    document.TextColor = ui::Rgb(20, 20, 20);
    document.LineColor = ui::Rgb(20, 20, 20);
    document.LineWidth = 60;
    // The position is set only after StartDoc opens the document: 1440 twips across and down puts
    // the heading one inch in from the top left corner.
    document.StartDoc();
    document.CurrentX = 1440;
    document.CurrentY = 1440;
    document.Paragraph("Caf\xE9 au lait");
    // The rule runs 3000 twips down, from one inch in to one inch short of the page's right edge.
    // The clipboard test looks for ink at that height, half way across.
    document.DrawLine(1440, 3000, document.PageWidth() - 1440, 3000);
    // Only CurrentX is set again after NewPage, so the second line's height is wherever the new
    // page leaves the vertical position.
    document.NewPage();
    document.CurrentX = 1440;
    document.Paragraph("Page two");
    // After EndDoc the document holds exactly two pages, which every test using this helper counts
    // on.
    document.EndDoc();
}

// The page objects of a PDF file, not counting its page tree.
int PdfPageCount(const QByteArray& pdf) {
    // Each page object carries "/Type /Page". The page tree carries "/Type /Pages", which starts
    // with the same eleven bytes.
    int pages = 0;
    // The byte just past the eleven matched is checked, and an "s" there marks the page tree,
    // which is not counted. Searching again from at + 1 finds each occurrence once.
    for (qsizetype at = pdf.indexOf("/Type /Page"); at >= 0; at = pdf.indexOf("/Type /Page", at + 1))
        if (pdf.mid(at + 11, 1) != "s") ++pages;
    return pages;
}

// The paper of each page of a PDF file, in points.
std::vector<QSizeF> PdfPaper(const QByteArray& pdf) {
    std::vector<QSizeF> sizes;
    // Only media boxes written with a 0 0 origin match. Width and height are captured in points,
    // for example 612 and 792 for letter paper. The expression is static, so it is built once for
    // all calls.
    static const QRegularExpression box(QStringLiteral(R"(/MediaBox \[0 0 ([\d.]+) ([\d.]+)\])"));
    // Latin-1 maps each byte to one character, so the binary streams in the file still convert.
    // The matches come in file order, one for each box.
    for (auto match = box.globalMatch(QString::fromLatin1(pdf)); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        sizes.emplace_back(found.captured(1).toDouble(), found.captured(2).toDouble());
    }
    return sizes;
}

// Each printout goes to a new numbered file in a temporary folder. One QtPrinter serves all the
// documents of a test.
class PrintToFileTest : public ::testing::Test {
protected:
    // The document is printed to a new PDF file and that file's bytes are returned, or an empty
    // array when the file cannot be read back. When given, printed receives PrintDocumentTo's
    // result. A from above zero asks for pages from to to, as the print dialog's range would; zero
    // prints the whole document.
    QByteArray print(const ui::PrintDocument& document, bool* printed = nullptr, int from = 0, int to = 0) {
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        // ++files_ gives each call its own file, out1.pdf, out2.pdf and on. A call that writes
        // nothing therefore cannot hand back an earlier printout's bytes.
        const QString file = folder.filePath(QStringLiteral("out%1.pdf").arg(++files_));
        pdf.setOutputFileName(file);
        if (from > 0) {
            pdf.setPrintRange(QPrinter::PageRange);
            pdf.setFromTo(from, to);
        }
        const bool ok = PrintDocumentTo(pdf, document);
        if (printed) *printed = ok;
        QFile out(file);
        // A file that was never created reads as an empty array, which PdfPageCount counts as zero
        // pages.
        return out.open(QIODevice::ReadOnly) ? out.readAll() : QByteArray();
    }

    // QTemporaryDir removes the folder and every file printed into it when the fixture is
    // destroyed.
    QTemporaryDir folder;
    QtPrinter printer;

private:
    int files_ = 0;
};

TEST_F(PrintToFileTest, EveryPageOfTheDocumentIsPrintedOnItsPaperAndOrientation) {
    ui::PrintDocument document(printer);
    WriteTwoPages(document);
    bool printed = false;
    const QByteArray pdf = print(document, &printed);
    EXPECT_TRUE(printed);
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(PdfPageCount(pdf), 2);
    // 612 by 792 points is 8.5 by 11 inches at 72 points to the inch, the letter paper the printer
    // starts with. There is one box for each of the two pages.
    EXPECT_EQ(PdfPaper(pdf), std::vector<QSizeF>(2, QSizeF(612, 792))) << "letter, upright";

    // The paper is given in twips: 11906 / 20 is about 595 points and 16838 / 20 about 842. In
    // landscape the expected box swaps them, 842 wide by 595 high.
    document.setPaper({11906, 16838});  // A4
    document.setOrientation(ui::Orientation::Landscape);
    WriteTwoPages(document);
    const QByteArray landscape = print(document);
    EXPECT_EQ(PdfPageCount(landscape), 2);
    EXPECT_EQ(PdfPaper(landscape), std::vector<QSizeF>(2, QSizeF(842, 595))) << "A4 on its side";

    // A range of 2 to 2 keeps only the second page. The call sets printed again, overwriting the
    // first call's result.
    const QByteArray secondOnly = print(document, &printed, 2, 2);
    EXPECT_TRUE(printed);
    EXPECT_EQ(PdfPageCount(secondOnly), 1) << "the range chosen in the print dialog";
}

TEST_F(PrintToFileTest, PrintingNothingOrToWhereNothingCanBeWrittenSaysSo) {
    ui::PrintDocument empty(printer);
    // printed starts true, so the false below must come from PrintDocumentTo, since print always
    // writes it when given.
    bool printed = true;
    print(empty, &printed);
    EXPECT_FALSE(printed);

    ui::PrintDocument document(printer);
    WriteTwoPages(document);
    // Pages 3 to 4 of a two-page document: no page falls in the range, and printing reports
    // failure.
    print(document, &printed, 3, 4);
    EXPECT_FALSE(printed) << "a range past the last page";

    QPrinter unwritable(QPrinter::HighResolution);
    unwritable.setOutputFormat(QPrinter::PdfFormat);
    // The subfolder is never created, so the PDF file cannot be opened for writing.
    unwritable.setOutputFileName(folder.filePath(QStringLiteral("no such folder/out.pdf")));
    EXPECT_FALSE(PrintDocumentTo(unwritable, document));

    // No dialog comes up for nothing to print.
    bool dialogCame = false;
    // The timer fires only once an event loop runs. That would be inside a modal dialog's loop if
    // Print opened one; otherwise it fires at processEvents below and finds no modal widget.
    QTimer::singleShot(0, [&] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            dialogCame = true;
            dialog->close();
        }
    });
    EXPECT_FALSE(printer.Print(empty));
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialogCame);
}

TEST_F(PrintToFileTest, CancellingThePrintDialogPrintsNothing) {
    ui::PrintDocument document(printer);
    WriteTwoPages(document);
    // Escape cancels the print dialog, and Print then reports false.
    WhenTheDialogOpens([](QWidget& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_FALSE(printer.Print(document));
}

// HOME, XDG_CONFIG_HOME and the current folder, as they were before a test.
class KeptUserFolders {
public:
    // The current folder and HOME are put back. XDG_CONFIG_HOME, if it was unset before (qgetenv
    // gives a null array), is unset again. If it was set but empty, it is restored as empty.
    ~KeptUserFolders() {
        QDir::setCurrent(current_);
        qputenv("HOME", home_);
        if (config_.isNull()) qunsetenv("XDG_CONFIG_HOME");
        else qputenv("XDG_CONFIG_HOME", config_);
    }

private:
    // The members read their values as the object is built, so the state is captured before the
    // test changes anything.
    QByteArray home_ = qgetenv("HOME");
    QByteArray config_ = qgetenv("XDG_CONFIG_HOME");
    QString current_ = QDir::currentPath();
};

// The program works in its hidden data folder; a printout to a file is
// offered where the user keeps documents, or at home where there is no such
// folder, never there.
TEST_F(PrintToFileTest, AFileIsOfferedInTheDocumentsFolderNotInTheDataFolder) {
    // Declared first, so it is destroyed last, after the temporary home below. It restores the
    // folders even when an ASSERT ends the test early.
    const KeptUserFolders kept;
    QTemporaryDir user;
    // The current folder is moved into a hidden data folder under the temporary HOME. An offer
    // that simply followed the current folder would then show up in the check.
    const QString data = user.filePath(QStringLiteral(".local/share/Pantrivo"));
    ASSERT_TRUE(QDir().mkpath(data));
    qputenv("HOME", QFile::encodeName(user.path()));
    // With XDG_CONFIG_HOME unset, configuration lookups fall back under HOME, which is the
    // temporary folder.
    qunsetenv("XDG_CONFIG_HOME");
    ASSERT_TRUE(QDir::setCurrent(data));

    // The first pass has a Documents folder. The second removes it, so the offer must fall back to
    // HOME itself.
    for (const bool documents : {true, false}) {
        const QString folder = documents ? user.filePath(QStringLiteral("Documents")) : user.path();
        if (documents) {
            ASSERT_TRUE(QDir().mkpath(folder));
        }
        else ASSERT_TRUE(QDir(user.filePath(QStringLiteral("Documents"))).removeRecursively());
        // A fresh printer each pass, so no folder remembered from the first pass can sway the
        // second offer.
        QtPrinter fresh;
        ui::PrintDocument document(fresh);
        WriteTwoPages(document);
        QString offered;
        WhenTheDialogOpens([&](QWidget& dialog) {
            // The file name field is found by its object name. If it is missing, offered stays
            // empty and the check below fails.
            if (auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"))) offered = file->text();
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        EXPECT_FALSE(fresh.Print(document));
        // The file name is the same in both passes; only the folder changes.
        EXPECT_EQ(offered, QDir(folder).filePath(QStringLiteral("Pantrivo.pdf")));
    }
}

// What the user meets in the print dialog, and does there.
struct PrintDialogVisit {
    QString offered;   // the file the dialog proposed
    QString question;  // the question asked on Print, if any
};

// Reads the file offered, names another where asked, presses Print and
// answers a question that follows; Escape where the dialog stays open.
void VisitPrintDialog(PrintDialogVisit& visit, const QString& file = {},
                      QMessageBox::StandardButton answer = QMessageBox::No) {
    // visit is captured by reference and must outlive the dialog. It does here because each Print
    // call runs within the caller's scope. file and answer are captured by copy.
    WhenTheDialogOpens([&visit, file, answer](QWidget& dialog) {
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
        // An ASSERT inside a void lambda only returns from the lambda. A missing field leaves
        // offered unchanged, and the test's own checks then fail.
        ASSERT_NE(name, nullptr);
        visit.offered = name->text();
        // An empty file means the offer is only read, and Escape cancels.
        if (file.isEmpty()) {
            QTest::keyClick(&dialog, Qt::Key_Escape);
            return;
        }
        name->setText(file);
        // Pressing Print may ask first; when it does not, this finds no question.
        QTimer::singleShot(0, [&visit, answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            visit.question = box->text();
            // Clicking the chosen answer closes the box and lets the handling of Ok carry on.
            QTest::mouseClick(box->button(answer), Qt::LeftButton);
        });
        QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        // Escape cancels the dialog if it stays open after Ok, as after a No to the question, so
        // Print returns false.
        if (dialog.isVisible()) QTest::keyClick(&dialog, Qt::Key_Escape);
    });
}

// Each printout is offered as a file of its own document's name, in the
// folder the user last printed to, never as the file printed before; a
// file that is there is replaced only when the user says so.
TEST_F(PrintToFileTest, EachDocumentIsOfferedUnderItsOwnNameWhereTheLastWasPrinted) {
    const KeptUserFolders kept;
    QTemporaryDir user;
    ASSERT_TRUE(QDir(user.path()).mkpath(QStringLiteral("Documents")));
    qputenv("HOME", QFile::encodeName(user.path()));
    qunsetenv("XDG_CONFIG_HOME");
    QtPrinter fresh;
    ui::PrintDocument recipe(fresh);
    WriteTwoPages(recipe);
    // The title is set after EndDoc and supplies the file name offered for this document.
    recipe.setTitle("Honey Wheat Bread");
    ui::PrintDocument list(fresh);
    list.StartDoc();
    list.Paragraph("Milk");
    list.EndDoc();
    // The title holds slashes, a colon and double quotes. The offer checked below has each of them
    // turned into a hyphen, with the spaces kept.
    list.setTitle("Shopping List 12/08/04: \"Party\"");

    // The chosen file lies in the fixture's temporary folder, not in Documents. The second offer
    // can thus show whether the last folder printed to is remembered.
    const QString chosen = folder.filePath(QStringLiteral("recipe1.pdf"));
    PrintDialogVisit visit;
    VisitPrintDialog(visit, chosen);
    ASSERT_TRUE(fresh.Print(recipe));
    EXPECT_EQ(visit.offered, user.filePath(QStringLiteral("Documents/Honey Wheat Bread.pdf")));
    // recipe1.pdf did not exist before this print, so no replace question was asked.
    EXPECT_TRUE(visit.question.isEmpty());
    QFile printed(chosen);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    EXPECT_EQ(PdfPageCount(printed.readAll()), 2);
    printed.close();

    // With no file given, the offer is only read and the dialog is cancelled.
    VisitPrintDialog(visit);
    EXPECT_FALSE(fresh.Print(list));
    EXPECT_EQ(visit.offered, folder.filePath(QStringLiteral("Shopping List 12-08-04- -Party-.pdf")))
        << "its own name, in the folder printed to last";

    struct Answer {
        QMessageBox::StandardButton button;
        bool replaced;
    };
    // No comes first: the recipe's two pages stay. Yes then replaces them with the list's one
    // page. In the other order the No pass could not tell the two files apart.
    for (const Answer& answer : {Answer{QMessageBox::No, false}, Answer{QMessageBox::Yes, true}}) {
        // visit is reset so a question from an earlier pass cannot satisfy this pass's check.
        visit = {};
        VisitPrintDialog(visit, chosen, answer.button);
        EXPECT_EQ(fresh.Print(list), answer.replaced);
        EXPECT_TRUE(visit.question.contains(QStringLiteral("already exists"))) << visit.question.toStdString();
        ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
        EXPECT_EQ(PdfPageCount(printed.readAll()), answer.replaced ? 1 : 2)
            << "the list's one page, or the recipe's two";
        // The file is closed after each read so the next pass reopens it and reads it from the
        // start.
        printed.close();
    }
}

// How many pixels of a picture are the preview's grey ground, white paper and dark ink.
struct Shades {
    int ground = 0;
    int paper = 0;
    int ink = 0;
};

// Pixels are counted by exact colour: only grey 128 is ground and only pure white is paper. Any
// other pixel with lightness under 100 is ink, and mid tones such as smoothed edges count as none.
// A null rectangle means the whole picture.
Shades ShadesOf(const QImage& picture, QRect within = {}) {
    if (within.isNull()) within = picture.rect();
    Shades shades;
    // The bounds are inclusive: bottom() and right() of a QRect are its last row and column.
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c == QColor(128, 128, 128)) ++shades.ground;
            else if (c == Qt::white) ++shades.paper;
            else if (c.lightness() < 100) ++shades.ink;
        }
    return shades;
}

TEST_F(PrintToFileTest, TheClipboardTakesAPageAsAPictureOfThePaper) {
    QtClipboard clipboard;
    ui::PrintDocument document(printer);
    WriteTwoPages(document);
    // Pages are numbered from zero here, so 0 is the first page.
    ASSERT_TRUE(clipboard.SetPage(document, 0));
    const QImage picture = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(picture.isNull());
    // 8.5 by 11 inches at 150 dots an inch gives 1275 by 1650 pixels.
    EXPECT_EQ(picture.size(), QSize(1275, 1650)) << "letter at 150 dots an inch";
    const Shades shades = ShadesOf(picture);
    // More than nine tenths of the pixels must be pure white: 1275 * 1650 * 9 / 10 = 1893375.
    EXPECT_GT(shades.paper, picture.width() * picture.height() * 9 / 10);
    EXPECT_GT(shades.ink, 1000) << "the heading and the rule";
    // The rule lies where the document drew it: 3000 twips down, an inch in.
    EXPECT_LT(picture.pixelColor(picture.width() / 2, 3000 * 150 / 1440).lightness(), 100);

    // Index 2 is past the last of two pages and -1 is before the first. A document never started
    // has no page 0.
    EXPECT_FALSE(clipboard.SetPage(document, 2));
    EXPECT_FALSE(clipboard.SetPage(document, -1));
    EXPECT_FALSE(clipboard.SetPage(ui::PrintDocument(printer), 0));
}

TEST(PagePainterTest, TextTakesTheRoomThePrinterMeasuredForIt) {
    QtPrinter printer;
    ui::PrintDocument document(printer);
    document.font = {"Times New Roman", 24};
    document.StartDoc();
    document.Paragraph("Mmmmmmmmmmmmmmmmmmmm");
    document.EndDoc();
    // The printer's measure of the text, in twips, which the painted ink is checked against.
    const double width = document.TextWidth("Mmmmmmmmmmmmmmmmmmmm");
    // Painted at 100 dots to the inch: the ink ends where the measure said.
    const double scale = 100.0 / 1440;
    // The page width in twips times 100/1440 gives pixels: a letter page's 12240 twips become 850.
    QImage picture(static_cast<int>(document.PageWidth() * scale), 200, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    PaintPage(painter, document.pages().front(), scale);
    painter.end();
    // right ends as the rightmost column holding a pixel darker than mid grey, in any row. It
    // stays 0 if nothing is painted.
    int right = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y).lightness() < 128) right = std::max(right, x);
    // The allowance of 4 pixels is 4 * 14.4 = 57.6 twips.
    EXPECT_NEAR(right, width * scale, 4);
}

TEST(QtPrinterTest, BeforeAnyFontIsAskedForThePrinterMeasuresInItsDefaultFont) {
    QtPrinter printer;
    const std::string font = printer.FontName();
    ASSERT_FALSE(font.empty());
    // At size 10 the longer string must measure wider, so the default font really measures text.
    EXPECT_GT(printer.TextWidth({font, 10}, "1 1/2"), printer.TextWidth({font, 10}, "1"));
    ASSERT_TRUE(printer.SetFontName("Times New Roman"));
    EXPECT_FALSE(printer.FontName().empty());
}

class PrinterDialogsTest : public ::testing::Test {
protected:
    QtPrinter printer;
};

TEST_F(PrinterDialogsTest, TheFontDialogGivesBackTheFontEffectsAndColourChosen) {
    Printer::FontChoice choice;
    choice.font = {"Times New Roman", 12, false, true};
    choice.color = ui::Rgb(0, 0, 128);

    QFont opened;
    WhenTheDialogOpens([&](QWidget& dialog) {
        auto& fonts = static_cast<QFontDialog&>(dialog);
        opened = fonts.currentFont();
        // QFontInfo gives the family actually resolved for the requested name, which may be a
        // substitute on this system. The check below resolves it the same way.
        QFont wanted = QFontInfo(QFont(QStringLiteral("Courier New"))).family();
        wanted.setPointSize(14);
        wanted.setBold(true);
        wanted.setUnderline(true);
        wanted.setStrikeOut(true);
        fonts.setCurrentFont(wanted);
        // Its colour button opens the colour dialog.
        WhenTheDialogOpens([](QWidget& colors) {
            static_cast<QColorDialog&>(colors).setCurrentColor(QColor(200, 30, 10));
            static_cast<QColorDialog&>(colors).accept();
        });
        // The colour button is found by its object name.
        dialog.findChild<QPushButton*>("color")->click();
        fonts.accept();
    });
    ASSERT_TRUE(printer.FontDialog(choice));
    // These three checks read the font the dialog opened with, which must match the incoming
    // choice.
    EXPECT_EQ(opened.pointSizeF(), 12);
    EXPECT_TRUE(opened.italic());
    EXPECT_FALSE(opened.bold());
    EXPECT_EQ(choice.font.name, QFontInfo(QFont(QStringLiteral("Courier New"))).family().toStdString());
    EXPECT_EQ(choice.font.size, 14);
    EXPECT_TRUE(choice.font.bold);
    EXPECT_TRUE(choice.font.underline);
    EXPECT_TRUE(choice.font.strikethrough);
    EXPECT_EQ(choice.color, ui::Rgb(200, 30, 10));
}

TEST_F(PrinterDialogsTest, CancellingTheFontOrColourDialogChangesNothing) {
    Printer::FontChoice choice;
    choice.font = {"Times New Roman", 12};
    choice.color = ui::Rgb(0, 0, 128);
    // The copy taken before the cancel lets the checks show that nothing was written back.
    const Printer::FontChoice before = choice;
    WhenTheDialogOpens([](QWidget& dialog) {
        static_cast<QFontDialog&>(dialog).setCurrentFont(QFont(QStringLiteral("Courier New"), 20));
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_FALSE(printer.FontDialog(choice));
    EXPECT_EQ(choice.font, before.font);
    EXPECT_EQ(choice.color, before.color);

    // A colour dialog cancelled keeps the colour the font dialog opened with.
    WhenTheDialogOpens([](QWidget& dialog) {
        // The colour dialog is rejected, yet the font dialog is still accepted.
        WhenTheDialogOpens([](QWidget& colors) { static_cast<QColorDialog&>(colors).reject(); });
        dialog.findChild<QPushButton*>("color")->click();
        static_cast<QFontDialog&>(dialog).accept();
    });
    ASSERT_TRUE(printer.FontDialog(choice));
    // The colour stays the incoming one even though the font dialog returned true.
    EXPECT_EQ(choice.color, before.color);
}

TEST_F(PrinterDialogsTest, PageSetupGivesBackThePaperAndOrientationOrNothingOnCancel) {
    ui::PaperSize paper{11906, 16838};  // A4
    ui::Orientation orientation = ui::Orientation::Portrait;
    WhenTheDialogOpens([](QWidget& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_FALSE(printer.PageSetupDialog(paper, orientation));
    EXPECT_EQ(paper, (ui::PaperSize{11906, 16838}));
    EXPECT_EQ(orientation, ui::Orientation::Portrait);

    bool landscapeOffered = false;
    WhenTheDialogOpens([&](QWidget& dialog) {
        // The '&' accelerator markers are removed before comparing the option's text.
        for (QRadioButton* option : dialog.findChildren<QRadioButton*>())
            if (option->text().remove('&') == QStringLiteral("Landscape")) {
                landscapeOffered = true;
                option->click();
            }
        static_cast<QDialog&>(dialog).accept();
    });
    ASSERT_TRUE(printer.PageSetupDialog(paper, orientation));
    EXPECT_TRUE(landscapeOffered);
    EXPECT_EQ(orientation, ui::Orientation::Landscape);
    // Even in landscape the paper comes back as width the shorter side, within 20 twips of A4.
    EXPECT_NEAR(paper.width, 11906, 20) << "the paper is given upright";
    EXPECT_NEAR(paper.height, 16838, 20);
}

class PrintPreviewViewTest : public QtFormTest {
protected:
    PrintPreviewViewTest() {
        preview = &form->add<ui::PrintPreview>("VSPrinter1");
        preview->setAccessibleName("Print preview");
        preview->Move(120, 60, 5760, 3900);
    }

    // Pending events are processed first so layout and repaints reach the widget. The grab is then
    // converted to RGB32, so pixel reads and comparisons see one format.
    QImage shot() {
        QCoreApplication::processEvents();
        return widget("VSPrinter1")->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    ui::PrintPreview* preview;
};

TEST_F(PrintPreviewViewTest, TheWholePageShowsOnTheGroundAndFollowsTheDocument) {
    form->Show();
    const QImage blank = shot();
    const Shades empty = ShadesOf(blank);
    EXPECT_GT(empty.ground, 0);
    // More than a fifth of the control must be pure white paper.
    EXPECT_GT(empty.paper, blank.width() * blank.height() / 5) << "an empty document shows a blank page";
    EXPECT_EQ(widget("VSPrinter1")->accessibleName(), "Print preview");
    EXPECT_EQ(widget("VSPrinter1")->accessibleDescription(), "Empty page");

    WriteTwoPages(preview->document());
    preview->Refresh();
    const QImage first = shot();
    const Shades written = ShadesOf(first);
    // More than 40 ink pixels beyond the empty page's count, since the page's shadow already gives
    // some dark pixels.
    EXPECT_GT(written.ink, empty.ink + 40) << "the heading and the rule, beside the page's shadow";
    EXPECT_GT(written.ground, 0);
    EXPECT_EQ(widget("VSPrinter1")->accessibleDescription(), "Page 1 of 2");
    // The whole page stands in the control: grey above and below it.
    EXPECT_EQ(first.pixelColor(first.width() / 2, 2), QColor(128, 128, 128));
    // The check is three rows above the bottom edge, still below the page.
    EXPECT_EQ(first.pixelColor(first.width() / 2, first.height() - 3), QColor(128, 128, 128));

    // setPreviewPage counts from zero: 1 is the second page.
    preview->setPreviewPage(1);
    EXPECT_NE(shot(), first);
    EXPECT_EQ(widget("VSPrinter1")->accessibleDescription(), "Page 2 of 2");

    // Guide lines show on screen only.
    preview->setPreviewPage(0);
    preview->setGuideLines(true);
    const QImage guided = shot();
    EXPECT_NE(guided, first);
    // The guide lines cover some of the white paper pixels.
    EXPECT_LT(ShadesOf(guided).paper, written.paper);
    preview->setGuideLines(false);
    // Switching the guides off gives back the first image, pixel for pixel.
    EXPECT_EQ(shot(), first);
}

TEST_F(PrintPreviewViewTest, EnlargedThePagesWidthFillsTheControlAndScrolls) {
    WriteTwoPages(preview->document());
    preview->Refresh();
    form->Show();
    preview->setZoom(ui::PrintPreview::Zoom::Enlarged);
    const QImage top = shot();
    auto* area = widget<QAbstractScrollArea>("VSPrinter1");
    QScrollBar* bar = area->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    // A letter page is taller than wide; the scroll bar reaches its foot.
    EXPECT_GT(bar->maximum(), area->viewport()->width() * 11 / 8.5 - area->viewport()->height() - 20);
    // Paper from near the left edge to near the scroll bar, at the middle row.
    const int row = top.height() / 2;
    // The checks are 12 pixels in from the left edge and from the viewport's right edge, at the
    // middle row.
    EXPECT_EQ(top.pixelColor(12, row), Qt::white);
    EXPECT_EQ(top.pixelColor(area->viewport()->width() - 12, row), Qt::white);

    // The view is scrolled to the foot of the page.
    bar->setValue(bar->maximum());
    const QImage bottom = shot();
    EXPECT_NE(bottom, top);
    EXPECT_EQ(bottom.pixelColor(top.width() / 2, bottom.height() - 3), QColor(128, 128, 128))
        << "the foot of the page, on the ground";

    // The screenshot folder is made first, since QImage::save does not create missing folders.
    ASSERT_TRUE(QDir().mkpath(PANTRIVO_SCREENSHOT_DIR));
    // The view is scrolled back to the top before the shot is saved.
    bar->setValue(0);
    EXPECT_TRUE(shot().save(PANTRIVO_SCREENSHOT_DIR "/print-preview-enlarged.png"));
    preview->setZoom(ui::PrintPreview::Zoom::Normal);
    // At normal zoom the whole page fits, so the vertical scroll bar hides.
    EXPECT_FALSE(bar->isVisible());
    preview->setGuideLines(true);
    EXPECT_TRUE(shot().save(PANTRIVO_SCREENSHOT_DIR "/print-preview.png"));
}

}  // namespace
}  // namespace platform::qt::testing
