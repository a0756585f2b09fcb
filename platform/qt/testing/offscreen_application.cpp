#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <memory>

namespace {

// One application for the whole test program, on a screen of its own so the
// tests run the same with or without a desktop.
class QtApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = std::make_unique<QApplication>(argc_, argv_);
    }
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    char name_[16] = "pantrivo_qt";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

// A test that ends its program asks the application to quit while no loop of
// its own runs; the request stays, and every modal loop of the tests after it
// (a message box, a modal window) would end the moment it began. Running the
// application's loop for an instant before each test takes the request up.
class TakeUpQuitRequests : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
};

[[maybe_unused]] auto* const environment = ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);
[[maybe_unused]] const bool listening = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new TakeUpQuitRequests);
    return true;
}();

}  // namespace
