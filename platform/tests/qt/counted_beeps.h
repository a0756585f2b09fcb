#pragma once
#include "platform/qt/qt_services.h"
#include "platform/services.h"

namespace platform::qt::testing {

// The desktop's screen and pointer, with the beeps the program gave
// counted: a beep is the sign that a key went nowhere.
class CountedBeeps final : public Display {
public:
    explicit CountedBeeps(Display& desktop) : desktop_(desktop) {}
    ScreenSize Screen() override { return desktop_.Screen(); }
    void SetBusyPointer(bool busy) override { desktop_.SetBusyPointer(busy); }
    void Beep() override {
        ++beeps_;
        desktop_.Beep();
    }
    int beeps() const { return beeps_; }

private:
    Display& desktop_;
    int beeps_ = 0;
};

// The real desktop's services, with its beeps counted.
inline Services WithCountedBeeps(QtServices& desktop, CountedBeeps& display) {
    Services services = desktop.services();
    return {services.dialogs, services.clock,    services.shell,    display,
            services.help,    services.registry, services.speller,  services.spellDialog,
            services.volumes, services.printer,  services.clipboard};
}

}  // namespace platform::qt::testing
