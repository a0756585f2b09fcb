#pragma once

// What a screen reader hears of the help window's topic (TopicBrowser): a
// document holding the topic's text, with its links as links, the one Tab
// reached focused. Qt would read the topic as a label and its links not at
// all. Before the first topic is shown.
namespace platform::qt {

void ReadTopicsAsDocuments();

}  // namespace platform::qt
