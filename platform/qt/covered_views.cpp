#include "platform/qt/covered_views.h"

#include <QHash>
#include <QWidget>
#include <algorithm>

#include "platform/ui/form.h"

namespace platform::qt {

namespace {

QRect AreaIn(const QWidget& client, const QWidget& widget) {
    return {widget.mapTo(&client, QPoint(0, 0)), widget.size()};
}

// A sliver along an edge, left by rounding, shows nothing the user could tell.
QRect WithoutSlivers(const QRect& r) {
    const int sliver = std::min({3, r.width() / 4, r.height() / 4});
    return r.adjusted(sliver, sliver, -sliver, -sliver);
}

}  // namespace

std::unordered_map<const ControlView*, ControlView::Cover> CoveredViews(const QWidget& client,
                                                                        const ViewsByControl& views) {
    using Cover = ControlView::Cover;
    QHash<const QObject*, const ControlView*> viewOf;
    for (const auto& [control, view] : views) viewOf.insert(&view->widget(), view.get());
    // Whether a sibling lying above hides all that shows of a widget, or of its text part.
    const auto coversWhole = [&](const QObject* sibling, const QRect& shows) {
        const ControlView* view = viewOf.value(sibling);
        return view && view->hidesWhatLiesBelow() && view->control().Visible() &&
               AreaIn(client, *static_cast<const QWidget*>(sibling)).contains(shows);
    };

    std::unordered_map<const ControlView*, Cover> covered;
    for (const auto& [control, view] : views) {
        if (!control->effectivelyVisible()) continue;
        const QWidget& widget = view->widget();
        QRect shows = AreaIn(client, widget);
        if (shows.isEmpty()) continue;
        QRect text = view->textPart().translated(shows.topLeft());
        for (const QWidget* up = widget.parentWidget(); up && up != &client; up = up->parentWidget()) {
            shows &= AreaIn(client, *up);
            text &= AreaIn(client, *up);
        }
        // Put off the window's top or left edge, or outside what holds it, it
        // never shows, however large the window grows: out of sight, as
        // under a panel, so that the keyboard never rests on it unseen.
        if (shows.isEmpty() || shows.right() < 0 || shows.bottom() < 0) {
            covered.emplace(view.get(), Cover::Wholly);
            continue;
        }
        shows &= client.rect();
        if (shows.isEmpty()) continue;
        shows = WithoutSlivers(shows);
        text = WithoutSlivers(text & client.rect());
        // Siblings later in their parent's list of children lie above.
        bool hidden = false;
        bool textHidden = text.isEmpty();
        for (const QWidget* level = &widget; !hidden && level != &client && level->parentWidget();
             level = level->parentWidget()) {
            const QObjectList& siblings = level->parentWidget()->children();
            for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(level)) + 1; i < siblings.size() && !hidden; ++i) {
                hidden = coversWhole(siblings[i], shows);
                textHidden = textHidden || coversWhole(siblings[i], text);
            }
        }
        if (hidden || textHidden) covered.emplace(view.get(), hidden ? Cover::Wholly : Cover::TextPart);
    }
    return covered;
}

namespace {

bool Within(const ui::Control& c, const ui::Control* within) {
    if (!within) return true;
    for (const ui::Control* up = &c; up; up = up->container())
        if (up == within) return true;
    return false;
}

// The tab stop in sight after `from` (or the first, without one), round to
// the first; only one within `within`, where given.
ui::Control* TabStopInSight(const ui::Form& form, const ui::Control* from, const ViewsByControl& views,
                            const ui::Control* within = nullptr) {
    ui::Control* next = nullptr;
    ui::Control* first = nullptr;
    // In the form's order, so that of two with one tab index the first added goes first.
    for (const auto& control : form.controls()) {
        ui::Control& c = *control;
        const auto view = views.find(&c);
        if (&c == from || view == views.end() || view->second->cover() != ControlView::Cover::None ||
            !c.canHoldFocus() || !c.TabStop() || !c.effectivelyVisible() || !c.effectivelyEnabled() ||
            !Within(c, within))
            continue;
        if (!first || c.TabIndex() < first->TabIndex()) first = &c;
        if (from && c.TabIndex() > from->TabIndex() && (!next || c.TabIndex() < next->TabIndex())) next = &c;
    }
    return next ? next : first;
}

}  // namespace

ui::Control* NextTabStopInSight(const ui::Control& from, const ViewsByControl& views) {
    return TabStopInSight(from.form(), &from, views);
}

ui::Control* FirstTabStopInSight(const ui::Form& form, const ViewsByControl& views) {
    return TabStopInSight(form, nullptr, views);
}

ui::Control* FirstTabStopWithin(const ui::Control& panel, const ViewsByControl& views) {
    return TabStopInSight(panel.form(), nullptr, views, &panel);
}

}  // namespace platform::qt
