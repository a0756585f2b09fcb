/*
 * Keeps a window's geometry, state, caption and colours, and tells the observer of each change it
 * makes itself. Every size change runs one path, raiseResize: elastic scaling from the captured
 * design layout, then docking of edge bars, then the Resize handler through the host. Panels that
 * own the window are kept in the order they last showed, and the last one still visible is the
 * owner. Showing, hiding, unloading, focus and pop-up menus are passed to the host.
 */
#include "platform/ui/form.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace ui {

namespace {
// fetch_add returns the old value, so the first form gets 0x1000, the next 0x1004, and so on;
// being atomic, no two forms share a handle.
std::atomic<long> nextHandle{0x1000};

// Rounds to the nearest twip, halves away from zero: 333 at ratio 1.5 gives 499.5, then 500.
int Scaled(int value, double ratio) { return static_cast<int>(std::lround(value * ratio)); }
}  // namespace

Form::Form(FormHost& host, std::string name)
    : host_(host), name_(std::move(name)), handle_(nextHandle.fetch_add(4)), caption_(name_) {}

Form::~Form() { host_.forget(*this); }

Menu& Form::addMenu(std::string name, std::string caption, int index) {
    // A menu added here is a menu of the menu bar: it has no parent menu.
    menus_.push_back(std::make_unique<Menu>(*this, std::move(name), std::move(caption), index, nullptr));
    // The first menu brings the menu bar, and less room below it.
    dockBars();
    return *menus_.back();
}

// Linear search; an index of -1 matches only a control that is not in a control array.
Control* Form::findControl(const std::string& name, int index) const {
    for (const auto& c : controls_)
        if (c->name() == name && c->index() == index) return c.get();
    return nullptr;
}

Menu* Form::findMenu(const std::string& name, int index) const {
    for (const auto& m : menus_) {
        if (m->name() == name && m->index() == index) return m.get();
        // Searches each top-level menu's items before the next menu, and returns the first match.
        if (Menu* found = m->find(name, index)) return found;
    }
    return nullptr;
}

Menu& Form::menu(const std::string& name, int index) const {
    if (Menu* found = findMenu(name, index)) return *found;
    throw std::logic_error(name_ + " has no menu " + name);
}

bool Form::hasMenuBar() const {
    return std::any_of(menus_.begin(), menus_.end(), [](const auto& m) { return m->Visible(); });
}

void Form::setCaption(const std::string& v) {
    if (v == caption_) return;
    caption_ = v;
    if (observer_) observer_->formChanged(*this, Property::Caption);
}

void Form::Move(int left, int top, int width, int height) {
    // Negative sizes become 0; a pure move raises no Resize.
    if (width < 0) width = 0;
    if (height < 0) height = 0;
    const bool resized = width != width_ || height != height_;
    if (!resized && left == left_ && top == top_) return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    // Only normal bounds are remembered, so leaving Maximized or Minimized for Normal restores
    // them.
    if (state_ == WindowState::Normal) {
        normalLeft_ = left;
        normalTop_ = top;
        normalWidth_ = width;
        normalHeight_ = height;
    }
    if (observer_) observer_->formChanged(*this, Property::Geometry);
    if (resized) raiseResize();
}

int Form::ScaleWidth() const {
    const FrameMetrics frame = host_.frameMetrics();
    // A borderless form uses its whole width: 6000 wide with side frames of 60 and 60 gives 5880
    // otherwise; never below 0.
    const int borders = border_ == BorderStyle::None ? 0 : frame.left + frame.right;
    return std::max(0, width_ - borders);
}

int Form::ScaleHeight() const {
    const FrameMetrics frame = host_.frameMetrics();
    int chrome = border_ == BorderStyle::None ? 0 : frame.top + frame.bottom;
    // The menu bar's height is taken even from a borderless form.
    if (hasMenuBar()) chrome += frame.menuBar;
    return std::max(0, height_ - chrome);
}

void Form::setWindowState(WindowState s) {
    if (s == state_) return;
    state_ = s;
    // Maximized takes the host's size at 0,0; Minimized keeps the geometry as it was; Resize is
    // raised in every case.
    if (s == WindowState::Maximized) {
        const TextExtent size = host_.maximizedSize(*this);
        left_ = 0;
        top_ = 0;
        width_ = size.width;
        height_ = size.height;
    } else if (s == WindowState::Normal) {
        left_ = normalLeft_;
        top_ = normalTop_;
        width_ = normalWidth_;
        height_ = normalHeight_;
    }
    if (observer_) observer_->formChanged(*this, Property::WindowState);
    raiseResize();
}

void Form::stateFromWindow(WindowState s) {
    if (s == state_) return;
    setWindowState(s);
}

// Unlike Move, the observer is not told, and only the size is compared.
void Form::sizeFromWindow(int width, int height) {
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    if (state_ == WindowState::Normal) {
        normalWidth_ = width;
        normalHeight_ = height;
    }
    raiseResize();
}

void Form::positionFromWindow(int left, int top) {
    // A position from the window raises neither a notification nor Resize.
    left_ = left;
    top_ = top;
    if (state_ == WindowState::Normal) {
        normalLeft_ = left;
        normalTop_ = top;
    }
}

void Form::setBackColor(OleColor v) {
    if (v == backColor_) return;
    backColor_ = v;
    if (observer_) observer_->formChanged(*this, Property::BackColor);
}

void Form::setVisibleFlag(bool v) {
    if (v == visible_) return;
    visible_ = v;
    if (observer_) observer_->formChanged(*this, Property::Visible);
}

void Form::setElasticResize(bool on) {
    // The layout is captured only when elastic resizing goes from off to on; turning it on again
    // captures the layout as it is then.
    if (on && !elastic_) captureDesign();
    elastic_ = on;
}

void Form::captureDesign() {
    designScaleWidth_ = ScaleWidth();
    designScaleHeight_ = ScaleHeight();
    design_.clear();
    // Only controls present now scale later; controls added afterwards keep their place.
    for (const auto& c : controls_)
        design_.push_back({c.get(), c->Left(), c->Top(), c->Width(), c->Height(), c->font().size});
}

void Form::applyElastic() {
    // A zero design size would divide by zero; a zero current size would shrink everything to
    // nothing.
    if (designScaleWidth_ <= 0 || designScaleHeight_ <= 0) return;
    const double rx = static_cast<double>(ScaleWidth()) / designScaleWidth_;
    const double ry = static_cast<double>(ScaleHeight()) / designScaleHeight_;
    if (rx <= 0 || ry <= 0) return;
    // Fonts follow the smaller ratio and are rounded to quarter points: 8.25 at ratio 1.3 is
    // 10.725, times 4 gives 42.9, rounded to 43, giving 10.75.
    const double fontRatio = std::min(rx, ry);
    for (const auto& d : design_) {
        d.control->Move(Scaled(d.left, rx), Scaled(d.top, ry), Scaled(d.width, rx), Scaled(d.height, ry));
        Font f = d.control->font();
        f.size = std::round(d.fontSize * fontRatio * 4) / 4;
        d.control->setFont(f);
    }
}

void Form::raiseResize() {
    // Scaling comes before docking so that docked bars end up on the edges, and the handler sees
    // the final layout.
    if (loaded_ && elastic_ && state_ != WindowState::Minimized) applyElastic();
    // Docked bars follow the inside's new size even before the form loads.
    dockBars();
    if (loaded_ && onResize) host_.raise({this, nullptr, nullptr, "Resize"}, onResize);
}

void Form::notifyControl(Control& c, Property what) {
    if (observer_) observer_->controlChanged(c, what);
    // A bar that moved, docked, undocked, showed or hid makes room for the others.
    if (!c.container() && (what == Property::Geometry || what == Property::Visible)) dockBars();
}

void Form::ownedBy(Control& panel) {
    if (std::find(owningPanels_.begin(), owningPanels_.end(), &panel) != owningPanels_.end()) return;
    // A new panel goes to the front; ownerMayHaveChanged moves it to the back only when it is
    // visible.
    owningPanels_.insert(owningPanels_.begin(), &panel);
    ownerMayHaveChanged(panel);
}

void Form::ownerMayHaveChanged(Control& c) {
    if (owningPanels_.empty()) return;
    const auto found = std::find(owningPanels_.begin(), owningPanels_.end(), &c);
    // The panel that just showed moves to the back, so the back holds the one shown last.
    if (found != owningPanels_.end() && c.Visible()) std::rotate(found, found + 1, owningPanels_.end());
    const Control* owner = nullptr;
    for (auto panel = owningPanels_.rbegin(); panel != owningPanels_.rend() && !owner; ++panel)
        if ((*panel)->effectivelyVisible()) owner = *panel;
    // When the owner is unchanged, no control is notified.
    if (owner == owner_) return;
    owner_ = owner;
    // What the panel holds back looks unavailable, and what it gave back available again.
    for (const auto& control : controls_) notifyControl(*control, Property::Enabled);
}

bool Form::heldByPanel(const Control& c) const {
    // Pictures are never held back.
    if (!owner_ || c.kind() == ControlKind::Image) return false;
    for (const Control* up = &c; up; up = up->container())
        if (up == owner_ || (!up->container() && up->docking() != Align::None)) return false;
    // Containers that hold the owner stay free too.
    for (const Control* up = owner_->container(); up; up = up->container())
        if (up == &c) return false;
    return true;
}

void Form::notifyMenu(Menu& m) {
    if (observer_) observer_->menuChanged(m);
    // The menu bar may have come or gone, and with it room at the top.
    if (!m.parent()) dockBars();
}

// Top bars lie across the whole width, one below the other in the order they
// were added; bottom bars (the status bar) likewise up from the bottom; left
// and right bars stand in the height between them.
void Form::dockBars() {
    // Moving a bar calls notifyControl, which would re-enter dockBars; Done clears the flag on
    // every exit, exceptions included.
    if (docking_) return;
    docking_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{docking_};
    const int width = ScaleWidth();
    int top = 0;
    int bottom = ScaleHeight();
    std::vector<Control*> sides;
    // Side bars are only collected here, because their top and height depend on every top and
    // bottom bar.
    for (const auto& c : controls_) {
        if (c->container() || !c->Visible()) continue;
        switch (c->docking()) {
            case Align::Top:
                c->Move(0, top, width, c->Height());
                top += c->Height();
                break;
            case Align::Bottom:
                bottom -= c->Height();
                c->Move(0, bottom, width, c->Height());
                break;
            case Align::Left:
            case Align::Right: sides.push_back(c.get()); break;
            case Align::None: break;
        }
    }
    // Example: inside height 4000, a top bar of 400 and a status bar of 300 leave side bars at top
    // 400, 3300 high.
    const int between = std::max(0, bottom - top);
    int left = 0;
    int right = width;
    for (Control* c : sides) {
        if (c->docking() == Align::Left) {
            c->Move(left, top, c->Width(), between);
            left += c->Width();
        } else {
            right -= c->Width();
            c->Move(right, top, c->Width(), between);
        }
    }
}

void Form::Show() { host_.show(*this); }
void Form::ShowModal() { host_.showModal(*this); }
void Form::Hide() { host_.hide(*this); }
// Unload returns the host's answer, with the mode set to code.
bool Form::Unload() { return host_.unload(*this, UnloadMode::Code); }
void Form::SetFocus() { host_.setFocus(*this); }
void Form::PopupMenu(Menu& menu) { host_.popupMenu(*this, menu); }

}  // namespace ui
