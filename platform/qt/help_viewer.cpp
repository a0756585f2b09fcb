/*
 * Shows a help file's topics in a window of its own: a toolbar with Contents, Back, Forward and
 * Find, a tabbed pane of the contents and of the topics found, the topic's text and a status line.
 * open loads the file through load, which refills the contents list and plainTexts_ in the file's
 * topic order, then shows a topic or a message. showTopic records the topic in history_ at at_,
 * and display, which Back and Forward also use, renders it, marks the words in Find and calls
 * syncControls. syncing_ is set while the code itself fills or moves the lists, so that
 * onListChoice takes none of those moves as the user's choice; messageShown_ tells that the text
 * shown is a message standing over history_[at_] rather than that topic.
 */
#include "platform/qt/help_viewer.h"

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolBar>
#include <QVBoxLayout>

#include "platform/help_markup.h"
#include "platform/qt/topic_browser.h"
#include "platform/qt/views/accessible_roles.h"
#include "platform/qt/views/keyboard_cell.h"

namespace platform::qt {

namespace fs = std::filesystem;

namespace {

// Each list entry keeps its topic's number under this role; onListChoice reads it back, so an
// entry's row in the search list need not match the topic's place in the file.
constexpr int TopicRole = Qt::UserRole;

// Set as the browser document's default style sheet, so it styles the headings and links of every
// topic and of the messages built by showMessage alike.
const char* const TopicStyle = R"(
h2 { color: #1d3f87; font-size: x-large; }
h3 { color: #1d3f87; font-size: large; }
a { color: #1a5fb4; font-weight: 600; text-decoration: none; }
)";

QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString PathText(const fs::path& path) { return QString::fromStdString(path.string()); }

// Count(1, "place", "places") gives "1 place", Count(3, ...) gives "3 places"; zero takes the
// plural form.
QString Count(qsizetype n, const char* one, const char* many) {
    return QString("%1 %2").arg(n).arg(n == 1 ? one : many);
}

QString Quoted(const QString& text) { return QString::fromUtf8("\u201C") + text + QString::fromUtf8("\u201D"); }

// Gives a widget the object name and the accessible name and description a screen reader speaks,
// in one call for each part of the window.
void Describe(QWidget* widget, const char* objectName, const QString& name, const QString& description) {
    widget->setObjectName(objectName);
    widget->setAccessibleName(name);
    widget->setAccessibleDescription(description);
}

}  // namespace

// syncControls runs with no history and no topics yet, so Back, Forward and Contents start
// disabled until open loads a file.
HelpViewer::HelpViewer() {
    // A window of its own beside the program's: a plain widget would read as
    // a filler. Before anything asks Qt how it reads.
    AnnounceAs(*this, QAccessible::Window);
    setObjectName("HelpViewer");
    setWindowTitle("Pantrivo Help");
    setAccessibleName("Pantrivo Help");
    buildWindow();
    resize(900, 640);
    syncControls();
}

void HelpViewer::buildWindow() {
    auto* toolbar = new QToolBar(this);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toolbar->setMovable(false);
    contentsAction_ = toolbar->addAction(style()->standardIcon(QStyle::SP_FileDialogListView), "&Contents");
    backAction_ = toolbar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), "&Back");
    backAction_->setShortcut(QKeySequence::Back);
    forwardAction_ = toolbar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), "F&orward");
    forwardAction_->setShortcut(QKeySequence::Forward);
    auto* gap = new QWidget(toolbar);
    gap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    toolbar->addWidget(gap);
    auto* findLabel = new QLabel("&Find:", toolbar);
    findEdit_ = new QLineEdit(toolbar);
    findEdit_->setPlaceholderText("Words to find");
    findEdit_->setClearButtonEnabled(true);
    findEdit_->setMinimumWidth(220);
    findLabel->setBuddy(findEdit_);
    toolbar->addWidget(findLabel);
    toolbar->addWidget(findEdit_);
    findNextAction_ = toolbar->addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView), "Find &Next");
    findNextAction_->setShortcut(QKeySequence::FindNext);

    Describe(toolbar->widgetForAction(contentsAction_), "HelpContentsButton", "Contents",
             "Shows the list of help topics and the first topic");
    Describe(toolbar->widgetForAction(backAction_), "HelpBack", "Back", "Goes back to the topic shown before");
    Describe(toolbar->widgetForAction(forwardAction_), "HelpForward", "Forward", "Goes forward again after Back");
    Describe(findEdit_, "HelpFind", "Find text", "Words to find in this topic and in all topics");
    Describe(toolbar->widgetForAction(findNextAction_), "HelpFindNext", "Find Next",
             "Goes to the next place of the words in this topic");
    backAction_->setToolTip("Back (Alt+Left)");
    forwardAction_->setToolTip("Forward (Alt+Right)");
    findNextAction_->setToolTip("Find the words again in this topic (F3)");

    // The tabs are made without a parent; adding them to the splitter below reparents them into
    // this window.
    tabs_ = new QTabWidget;
    // The tabs take the keyboard themselves: a page holder that handed its
    // focus on to them would be heard focused beside them.
    tabs_->setFocusProxy(nullptr);
    tabs_->setFocusPolicy(Qt::NoFocus);
    tabs_->tabBar()->setObjectName("HelpPageTabs");
    contentsList_ = new QListWidget;
    searchList_ = new QListWidget;
    for (QListWidget* list : {contentsList_, searchList_}) {
        list->setStyleSheet("QListWidget::item { padding: 3px 4px; }");
        // The topic shown stays marked; it is the list's current entry, which
        // a screen reader hears as the focus, only while the list has the keyboard.
        keyboardCells_.push_back(new KeyboardCell(*list));
    }
    contentsList_->setUniformItemSizes(true);
    tabs_->addTab(contentsList_, "Contents");
    tabs_->addTab(searchList_, "Search");
    Describe(tabs_, "HelpTabs", "Help topics", "The contents, and the topics that hold the words found");
    Describe(contentsList_, "HelpContents", "Help contents", "All help topics, by title");
    Describe(searchList_, "HelpSearchResults", "Topics found", "The topics that hold the words in Find");

    // The topic's text is one point larger than the browser's default font.
    browser_ = new TopicBrowser;
    browser_->document()->setDefaultStyleSheet(TopicStyle);
    browser_->document()->setDocumentMargin(16);
    QFont textFont = browser_->font();
    textFont.setPointSizeF(textFont.pointSizeF() + 1);
    browser_->setFont(textFont);
    Describe(browser_, "HelpText", "Help topic", "The text of the help topic shown");

    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(tabs_);
    splitter->addWidget(browser_);
    splitter->setChildrenCollapsible(false);
    // The topic takes any width gained beyond the start, where the two sizes sum to the window's
    // width of 900 set in the constructor.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({260, 640});

    status_ = new QStatusBar;
    status_->setSizeGripEnabled(true);
    Describe(status_, "HelpStatus", "Help status", "What finding the words found");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolbar);
    layout->addWidget(splitter, 1);
    layout->addWidget(status_);

    // Tab goes round the window's parts in the order they were made: the
    // buttons and Find above, the pages' tabs, the list shown, the topic.
    for (QAction* action : {contentsAction_, backAction_, forwardAction_, findNextAction_})
        toolbar->widgetForAction(action)->setFocusPolicy(Qt::TabFocus);

    // Contents always shows the file's first topic and moves the keyboard to the contents list,
    // whichever topic was shown before.
    connect(contentsAction_, &QAction::triggered, this, [this] {
        tabs_->setCurrentWidget(contentsList_);
        if (!file_.topics().empty()) showTopic(file_.topics().front().number);
        contentsList_->setFocus();
    });
    connect(backAction_, &QAction::triggered, this, [this] { back(); });
    connect(forwardAction_, &QAction::triggered, this, [this] { forward(); });
    connect(findNextAction_, &QAction::triggered, this, [this] { find(findEdit_->text()); });
    connect(findEdit_, &QLineEdit::returnPressed, this, [this] { find(findEdit_->text()); });
    // Only clearing the field acts at once, taking away the marks and the found topics; other
    // typing waits for Return or Find Next.
    connect(findEdit_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.isEmpty()) find(text);
    });
    // A link that LinkedTopic maps to no topic number does nothing here.
    connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (const auto topic = help::LinkedTopic(url.toString().toStdString())) showTopic(*topic);
    });
    // Both signals lead to onListChoice: a click on the entry that is already current changes no
    // current item, yet must still open its topic, for instance after a message replaced it.
    for (QListWidget* list : {contentsList_, searchList_}) {
        connect(list, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) { onListChoice(item); });
        connect(list, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { onListChoice(item); });
    }

    auto* findShortcut = new QShortcut(QKeySequence::Find, this);
    connect(findShortcut, &QShortcut::activated, this, [this] {
        findEdit_->setFocus();
        findEdit_->selectAll();
    });
    auto* closeShortcut = new QShortcut(Qt::Key_Escape, this);
    connect(closeShortcut, &QShortcut::activated, this, [this] { close(); });
}

// The checks run in this order: a missing file, an unreadable one, a file without topics, then the
// command. Each case ends with the window shown, raised and the keyboard in the text, even when
// only a message shows.
void HelpViewer::open(const fs::path& file, HelpCommand command, int topic) {
    const help::ReadStatus status = load(file);
    const QString name = PathText(file.filename());
    if (status == help::ReadStatus::Missing) {
        showMessage("Help file not found", {QString("The help file %1 was not found.").arg(name),
                                            QString("Pantrivo looks for it in %1.").arg(PathText(file.parent_path()))});
    } else if (status == help::ReadStatus::Unreadable) {
        showMessage("Help file not readable",
                    {QString("The help file %1 could not be read.").arg(name), PathText(file)});
    } else if (file_.topics().empty()) {
        showMessage("No help topics", {QString("The help file %1 has no topics.").arg(name)});
    } else if (command == HelpCommand::Topic) {
        showTopic(topic);
    } else {
        tabs_->setCurrentWidget(contentsList_);
        showTopic(file_.topics().front().number);
    }

    // A minimized window is restored first, or show and raise would leave it minimized.
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
    browser_->setFocus();
}

// History is kept only when the same path is loaded again, so Back and Forward still work after
// reopening; a recorded topic that the file no longer has is caught by display. The lists are
// cleared under syncing_, so the current-item changes that clearing causes open no topic; the
// Search tab loses its count because its list was emptied.
help::ReadStatus HelpViewer::load(const fs::path& file) {
    if (file != path_) {
        history_.clear();
        at_ = 0;
    }
    path_ = file;
    help::HelpFileReading reading = help::ReadHelpFile(file);
    file_ = std::move(reading.file);

    plainTexts_.clear();
    syncing_ = true;
    contentsList_->clear();
    searchList_->clear();
    for (const help::HelpTopic& topic : file_.topics()) {
        plainTexts_.push_back(Utf8(help::TopicPlainText(topic)));
        auto* item = new QListWidgetItem(Utf8(topic.title), contentsList_);
        item->setData(TopicRole, topic.number);
    }
    syncing_ = false;
    tabs_->setTabText(tabs_->indexOf(searchList_), "Search");
    return reading.status;
}

// An unknown number shows a message and leaves the history as it is. Example: history [3, 5, 8]
// with at_ 1 (topic 5) and a link to 9 gives [3, 5, 9] with at_ 2; the same number as the current
// entry adds nothing and only displays it again.
void HelpViewer::showTopic(int number) {
    if (!file_.find(number)) {
        showMessage("Topic not found",
                    {QString("Help topic %1 is not in %2.").arg(number).arg(PathText(path_.filename())),
                     "Choose a topic from the contents."});
        return;
    }
    // Following a link leaves the topics after this one, as a browser does.
    if (history_.empty() || history_[at_] != number) {
        if (!history_.empty()) history_.resize(at_ + 1);
        history_.push_back(number);
        at_ = history_.size() - 1;
    }
    display(number);
}

// Example: topic 5 shown at at_ 1, then a link to a missing topic shows a message; Back keeps at_
// at 1 and displays 5 again, and only a second Back reaches the topic before it.
void HelpViewer::back() {
    if (history_.empty()) return;
    // Under a message, Back first returns to the topic it stood over.
    if (!messageShown_) {
        if (at_ == 0) return;
        --at_;
    }
    display(history_[at_]);
}

void HelpViewer::forward() {
    if (at_ + 1 >= history_.size()) return;
    ++at_;
    display(history_[at_]);
}

// Nothing counts as current under a message, so onListChoice then opens even the entry of the
// topic history_[at_] names.
std::optional<int> HelpViewer::currentTopic() const {
    if (messageShown_ || history_.empty()) return std::nullopt;
    return history_[at_];
}

// When the number is gone from the file, showTopic shows the "Topic not found" message instead,
// leaving the history unchanged.
void HelpViewer::display(int number) {
    const help::HelpTopic* topic = file_.find(number);
    if (!topic) {  // the file changed under the history
        showTopic(number);
        return;
    }
    // The old marks point into the text that setHtml replaces; markFound then marks the words in
    // Find anew in this topic.
    browser_->setExtraSelections({});
    browser_->setHtml(Utf8(help::TopicHtml(*topic)));
    status_->clearMessage();  // it spoke of the topic before
    messageShown_ = false;
    markFound(findEdit_->text());
    syncControls();
}

// The heading and paragraphs are escaped, so file names and paths show as typed, never as markup.
// The history is untouched, which lets Back return to the topic under the message.
void HelpViewer::showMessage(const QString& heading, const QStringList& paragraphs) {
    QString html = "<h2>" + heading.toHtmlEscaped() + "</h2>";
    for (const QString& paragraph : paragraphs) html += "<p>" + paragraph.toHtmlEscaped() + "</p>";
    browser_->setExtraSelections({});
    browser_->setHtml(html);
    status_->clearMessage();
    messageShown_ = true;
    syncControls();
}

void HelpViewer::syncControls() {
    // Back is enabled with an earlier topic or under a message; Forward only when entries lie
    // after at_.
    backAction_->setEnabled(!history_.empty() && (messageShown_ || at_ > 0));
    forwardAction_->setEnabled(at_ + 1 < history_.size());
    contentsAction_->setEnabled(!file_.topics().empty());

    syncing_ = true;
    const help::HelpTopic* shown = currentTopic() ? file_.find(*currentTopic()) : nullptr;
    // From the entry kept aside, so that none stays behind to come back.
    keyboardCells_.front()->bringBack();
    if (shown) {
        // The found topic's distance from the start of topics() is its row, since load added one
        // contents entry per topic in that order.
        contentsList_->setCurrentRow(static_cast<int>(shown - file_.topics().data()));
    } else {
        contentsList_->setCurrentRow(-1);
        contentsList_->clearSelection();
    }
    syncing_ = false;
}

// Choices are ignored while the code itself moves the lists, and while a KeyboardCell moves the
// current entry as the keyboard enters or leaves a list.
void HelpViewer::onListChoice(QListWidgetItem* item) {
    if (syncing_ || !item) return;
    for (const KeyboardCell* cell : keyboardCells_)
        if (cell->moving()) return;  // the keyboard came or went: no choice
    const int number = item->data(TopicRole).toInt();
    if (number != currentTopic()) showTopic(number);
    // A topic found by its words opens at their first place.
    if (item->listWidget() == searchList_ && !findEdit_->text().isEmpty())
        browser_->setTextCursor(browser_->document()->find(findEdit_->text()));
}

// Text of spaces only marks nothing. Each search starts after the previous place, so every place
// is marked once; the count returned is what find reports as places in this topic.
int HelpViewer::markFound(const QString& text) {
    QList<QTextEdit::ExtraSelection> marks;
    if (!text.trimmed().isEmpty()) {
        QTextCharFormat mark;
        mark.setBackground(QColor(255, 226, 110));
        mark.setForeground(Qt::black);
        for (QTextCursor place = browser_->document()->find(text); !place.isNull();
             place = browser_->document()->find(text, place))
            marks.append({place, mark});
    }
    browser_->setExtraSelections(marks);
    return static_cast<int>(marks.size());
}

// plainTexts_[i] is the plain text of topics()[i], so a match at i lists that topic; the match
// ignores case, and the tab then reads, for example, "Search (4)".
int HelpViewer::listTopicsHolding(const QString& text) {
    syncing_ = true;
    searchList_->clear();
    for (std::size_t i = 0; i < plainTexts_.size(); ++i) {
        if (!plainTexts_[i].contains(text, Qt::CaseInsensitive)) continue;
        const help::HelpTopic& topic = file_.topics()[i];
        auto* item = new QListWidgetItem(Utf8(topic.title), searchList_);
        item->setData(TopicRole, topic.number);
    }
    syncing_ = false;
    const int found = searchList_->count();
    tabs_->setTabText(tabs_->indexOf(searchList_), QString("Search (%1)").arg(found));
    return found;
}

// Empty or blank text clears the marks, the found topics and the status. Under a message no places
// are counted, so the search list decides what is reported.
void HelpViewer::find(const QString& text) {
    if (text.trimmed().isEmpty()) {
        markFound({});
        searchList_->clear();
        tabs_->setTabText(tabs_->indexOf(searchList_), "Search");
        status_->clearMessage();
        return;
    }
    const int topics = listTopicsHolding(text);
    const int places = messageShown_ ? 0 : markFound(text);
    if (places > 0) {
        // The next place after the cursor, else the first again: with three places and the cursor
        // on the third, find returns null and the cursor goes back to the first.
        QTextCursor next = browser_->document()->find(text, browser_->textCursor());
        if (next.isNull()) next = browser_->document()->find(text);  // from the top again
        browser_->setTextCursor(next);
        status_->showMessage(
            QString("%1 is in this topic in %2, and in %3 in all.")
                .arg(Quoted(text), Count(places, "place", "places"), Count(topics, "topic", "topics")));
    } else if (topics > 0) {
        // The Search tab comes forward only when the words are elsewhere, so that the list shown
        // points to them.
        tabs_->setCurrentWidget(searchList_);
        status_->showMessage(QString("%1 is not in this topic, but in %2: see Search.")
                                 .arg(Quoted(text), Count(topics, "topic", "topics")));
    } else {
        status_->showMessage(QString("%1 is not in the help.").arg(Quoted(text)));
    }
}

}  // namespace platform::qt
