#pragma once
#include <cstdint>

#include "platform/services.h"

namespace platform {

// The desktop's modal dialogs as the runtime hands them to the windows: each
// counts as open while the user answers it, so that the runtime lets nothing
// the user does reach a window under it (a screen reader's actions reach
// windows that the mouse and the keys cannot). The rest of the services
// pass through as they are.
class ModalDialogs {
public:
    explicit ModalDialogs(const Services& desktop);
    ModalDialogs(const ModalDialogs&) = delete;
    ModalDialogs& operator=(const ModalDialogs&) = delete;

    // The desktop's services, with these in place of its dialogs.
    Services services();
    bool anyOpen() const { return count_.open > 0; }
    // How many have opened so far: input taken before one opened was the
    // user's answer to nothing it asked.
    std::uint64_t opened() const { return count_.opened; }

private:
    struct Count {
        int open = 0;
        std::uint64_t opened = 0;
    };

    // One dialog open for as long as it lives.
    class Opened {
    public:
        explicit Opened(Count& count) : count_(count) {
            ++count_.open;
            ++count_.opened;
        }
        ~Opened() { --count_.open; }
        Opened(const Opened&) = delete;
        Opened& operator=(const Opened&) = delete;

    private:
        Count& count_;
    };

    class CountedDialogs final : public Dialogs {
    public:
        CountedDialogs(Dialogs& desktop, Count& open) : desktop_(desktop), open_(open) {}
        int MessageBox(const MessageBoxRequest& request) override;
        std::string InputBox(const InputBoxRequest& request) override;
        std::optional<ui::OleColor> ChooseColor(ui::OleColor initial) override;
        void ReportFailure(const HandlerFailure& failure) override;

    private:
        Dialogs& desktop_;
        Count& open_;
    };

    class CountedSpellDialog final : public SpellDialog {
    public:
        CountedSpellDialog(SpellDialog& desktop, Count& open) : desktop_(desktop), open_(open) {}
        SpellAnswer Ask(const SpellQuestion& question, const std::function<void()>& help) override;

    private:
        SpellDialog& desktop_;
        Count& open_;
    };

    // Its page setup, print and font dialogs count; its measures pass through.
    class CountedPrinter final : public Printer {
    public:
        CountedPrinter(Printer& desktop, Count& open) : desktop_(desktop), open_(open) {}
        double TextWidth(const ui::Font& font, std::string_view text) const override;
        double LineHeight(const ui::Font& font) const override;
        bool Available() const override;
        bool SetFontName(const std::string& name) override;
        std::string FontName() const override;
        bool PageSetupDialog(ui::PaperSize& paper, ui::Orientation& orientation) override;
        bool Print(const ui::PrintDocument& document) override;
        bool FontDialog(FontChoice& choice) override;

    private:
        Printer& desktop_;
        Count& open_;
    };

    Services desktop_;
    Count count_;
    CountedDialogs dialogs_;
    CountedSpellDialog spellDialog_;
    CountedPrinter printer_;
};

}  // namespace platform
