/*
 * Answers the program's dialogs from a script kept in one queue for each kind of dialog, and
 * checks each request against the front entry of its queue. Every request is recorded in a list
 * that tests read afterwards. The four queues are used apart from one another, so order is checked
 * only within each kind. A mismatch fails the test, but the call still returns an answer, so the
 * program goes on; the destructor fails the test for each scripted entry left unused.
 */
#include "platform/testing/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace platform::testing {

namespace {

// The one at index i of what was shown, or an empty one and a test failure.
template <class Shown>
const Shown& ShownAt(const std::vector<Shown>& shown, std::size_t i, const char* what) {
    // Returned when i is out of range, so the caller gets an empty value instead of reading past
    // the end.
    static const Shown none{};
    if (i < shown.size()) return shown[i];
    ADD_FAILURE() << "no " << what << " at index " << i << " came (" << shown.size() << " did)";
    return none;
}

template <class Shown>
const Shown& LastShown(const std::vector<Shown>& shown, const char* what) {
    // An empty list asks for index 0, which fails with "(0 did)".
    return ShownAt(shown, shown.empty() ? 0 : shown.size() - 1, what);
}

}  // namespace

ScriptedDialogs::~ScriptedDialogs() {
    for (const auto& m : expectedMessages_) ADD_FAILURE() << "message box never asked: \"" << m.title << "\"";
    for (const auto& i : expectedInputs_) ADD_FAILURE() << "input box never asked: \"" << i.title << "\"";
    if (!expectedColors_.empty()) ADD_FAILURE() << "colour dialog never opened";
    for (const auto& f : expectedFailures_) ADD_FAILURE() << "handler never failed: " << f;
}

void ScriptedDialogs::expectMessage(std::string title, int reply, std::function<void()> whileOpen) {
    expectedMessages_.push_back({std::move(title), reply, std::move(whileOpen)});
}

void ScriptedDialogs::expectInput(std::string title, std::optional<std::string> typed) {
    expectedInputs_.push_back({std::move(title), std::move(typed)});
}

void ScriptedDialogs::expectColor(std::optional<ui::OleColor> chosen) { expectedColors_.push_back(chosen); }

void ScriptedDialogs::expectFailure(std::string handler) { expectedFailures_.push_back(std::move(handler)); }

bool ScriptedDialogs::scriptDone() const {
    return expectedMessages_.empty() && expectedInputs_.empty() && expectedColors_.empty() && expectedFailures_.empty();
}

int ScriptedDialogs::messageCount(const std::string& title) const {
    // Counts every box shown with exactly that title, unexpected ones included.
    return static_cast<int>(std::count_if(messages_.begin(), messages_.end(),
                                          [&](const MessageBoxRequest& m) { return m.title == title; }));
}

const MessageBoxRequest& ScriptedDialogs::lastMessage() const { return LastShown(messages_, "message box"); }

const MessageBoxRequest& ScriptedDialogs::message(std::size_t i) const { return ShownAt(messages_, i, "message box"); }

const InputBoxRequest& ScriptedDialogs::lastInput() const { return LastShown(inputs_, "input box"); }

ui::OleColor ScriptedDialogs::lastColorDialog() const { return LastShown(colorDialogs_, "colour dialog"); }

const HandlerFailure& ScriptedDialogs::failure(std::size_t i) const { return ShownAt(failures_, i, "failed handler"); }

int ScriptedDialogs::MessageBox(const MessageBoxRequest& request) {
    // Recorded before the script is checked, so an unexpected box shows in messages() too.
    messages_.push_back(request);
    for (;;) {
        if (expectedMessages_.empty()) {
            ADD_FAILURE() << "unexpected message box \"" << request.title << "\": " << request.text;
            // An unscripted box answers as if closed, or Cancel on a Yes/No or Abort/Retry/Ignore
            // box.
            return AnswerWhenClosed(request.buttons).value_or(answer::Cancel);
        }
        // Copied, because pop_front destroys the entry that whileOpen and reply are read from.
        const auto expected = expectedMessages_.front();
        expectedMessages_.pop_front();
        EXPECT_EQ(expected.title, request.title) << "message box text: " << request.text;
        // Runs after the pop, so dialogs opened in whileOpen take the entries that follow.
        if (expected.whileOpen) expected.whileOpen();
        if (expected.reply != ClosedUnanswered) return expected.reply;
        // A Yes/No box scripted as ClosedUnanswered and then answer::Yes has no answer when
        // closed, so the loop takes the second entry, checks its title again and returns 6.
        if (const auto closed = AnswerWhenClosed(request.buttons)) return *closed;
        // Still up: the next reply answers it.
    }
}

std::string ScriptedDialogs::InputBox(const InputBoxRequest& request) {
    inputs_.push_back(request);
    if (expectedInputs_.empty()) {
        ADD_FAILURE() << "unexpected input box \"" << request.title << "\"";
        // The same empty string as a cancelled box.
        return {};
    }
    const auto expected = expectedInputs_.front();
    expectedInputs_.pop_front();
    EXPECT_EQ(expected.title, request.title);
    // The box takes no more than its limit of what is typed.
    const std::string typed = expected.typed.value_or("");
    // maxLength 3 with "abcdef" scripted returns "abc"; 0 or less returns all of it.
    return request.maxLength > 0 ? typed.substr(0, static_cast<std::size_t>(request.maxLength)) : typed;
}

std::optional<ui::OleColor> ScriptedDialogs::ChooseColor(ui::OleColor initial) {
    colorDialogs_.push_back(initial);
    if (expectedColors_.empty()) {
        ADD_FAILURE() << "unexpected colour dialog";
        return std::nullopt;
    }
    const auto chosen = expectedColors_.front();
    expectedColors_.pop_front();
    return chosen;
}

void ScriptedDialogs::ReportFailure(const HandlerFailure& failure) {
    failures_.push_back(failure);
    if (expectedFailures_.empty()) {
        ADD_FAILURE() << failure.handler << " failed: " << failure.reason;
        return;
    }
    const std::string expected = expectedFailures_.front();
    expectedFailures_.pop_front();
    // Only the handler's name is compared; the reason is printed when they differ.
    EXPECT_EQ(expected, failure.handler) << "failed: " << failure.reason;
}

}  // namespace platform::testing
