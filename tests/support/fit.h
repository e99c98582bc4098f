#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QWidget>

namespace tonalmatic {

// What a person reads of a caption: the access-key marks are not drawn.
inline QString drawnText(QString text) {
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

inline QString unfit(const QWidget *control, const QString &text, int need, int room) {
    return QStringLiteral("%1 \"%2\" needs %3, has %4")
        .arg(control->objectName(), text)
        .arg(need)
        .arg(room);
}

// The labels whose text does not fit their place: a wrapping label is too short for its lines,
// any other too narrow or too short for its one line.
inline QStringList clippedLabels(const QWidget *window) {
    QStringList clipped;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        const QFontMetrics metrics(label->font());
        const QRect room = label->contentsRect();
        if (label->wordWrap()) {
            // No wrapping breaks a word, so the longest must fit a line.
            static const QRegularExpression space(QStringLiteral("\\s+"));
            for (const QString &word : drawnText(label->text()).split(space, Qt::SkipEmptyParts))
                if (metrics.horizontalAdvance(word) > room.width())
                    clipped << unfit(label, word, metrics.horizontalAdvance(word), room.width());
            // The last line may reach into the margin below it, as long as it shows whole.
            const int need = label->heightForWidth(label->width()) - label->margin();
            if (need > label->height())
                clipped << unfit(label, label->text(), need, label->height());
            continue;
        }
        const QString text = drawnText(label->text());
        const int need = metrics.horizontalAdvance(text);
        if (need > room.width() || metrics.height() > label->height())
            clipped << unfit(label, text, need, room.width());
    }
    return clipped;
}

// Room a push button's caption takes: the text and the style's margins and frame. (Its size
// hint asks for a minimum width besides, which a narrow button of the program never had; the
// windows laid out by Qt's layouts ask for it too, through ui/look.h's captionWidth.)
inline int roomForCaption(const QPushButton *button) {
    const QStyle *style = button->style();
    return QFontMetrics(button->font()).horizontalAdvance(drawnText(button->text())) +
           2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
           2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
}

// Buttons and check boxes narrower than their caption asks.
inline QStringList crampedButtons(const QWidget *window) {
    QStringList cramped;
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(window) || button->text().isEmpty())
            continue;
        int need = 0;
        if (const auto *push = qobject_cast<const QPushButton *>(button))
            need = roomForCaption(push);
        else if (qobject_cast<const QCheckBox *>(button))
            need = button->sizeHint().width();
        if (need > button->width())
            cramped << unfit(button, drawnText(button->text()), need, button->width());
    }
    return cramped;
}

// Frames whose caption runs past their edge.
inline QStringList clippedFrameTitles(const QWidget *window) {
    QStringList clipped;
    for (const QGroupBox *box : window->findChildren<QGroupBox *>()) {
        if (!box->isVisibleTo(window) || box->title().isEmpty())
            continue;
        const QString text = drawnText(box->title());
        // The caption starts a little in from the frame's edge and ends as far from the other.
        const int indent = box->style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, box);
        const int need = QFontMetrics(box->font()).horizontalAdvance(text) + 2 * indent;
        if (need > box->width())
            clipped << unfit(box, text, need, box->width());
    }
    return clipped;
}

// Tab strips whose tabs do not all show whole, side by side: a tab narrower than its caption
// with the style's padding, or one pushed past the strip's end.
inline QStringList crowdedTabs(const QWidget *window) {
    QStringList crowded;
    for (const QTabBar *bar : window->findChildren<QTabBar *>()) {
        if (!bar->isVisibleTo(window))
            continue;
        const int padding = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
        for (int tab = 0; tab < bar->count(); ++tab) {
            const QString text = drawnText(bar->tabText(tab));
            const QRect place = bar->tabRect(tab);
            const int need = QFontMetrics(bar->font()).horizontalAdvance(text) + padding;
            if (place.width() < need || place.right() >= bar->width())
                crowded << unfit(bar, text, need, place.width());
        }
    }
    return crowded;
}

// Menu bars whose titles do not all stand on the bar: the rest would hide behind its "more" button.
inline QStringList hiddenMenuTitles(const QWidget *window) {
    QStringList hidden;
    for (const QMenuBar *bar : window->findChildren<QMenuBar *>()) {
        if (!bar->isVisibleTo(window))
            continue;
        for (QAction *action : bar->actions()) {
            if (action->isSeparator() || !action->isVisible())
                continue;
            const QRect place = bar->actionGeometry(action);
            if (!place.isValid() || !bar->rect().contains(place))
                hidden << unfit(bar, action->text(), place.right(), bar->width());
        }
    }
    return hidden;
}

// Room a one-line text box gives its text, as QLineEdit paints it: the style's contents
// rectangle less the text margins and the two pixels it keeps clear on either side.
inline int textRoom(const QLineEdit *box) {
    constexpr int HorizontalMargin = 2;
    QStyleOptionFrame frame;
    frame.initFrom(box);
    frame.rect = box->rect();
    frame.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, box) : 0;
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &frame, box);
    return contents.marginsRemoved(box->textMargins()).width() - 2 * HorizontalMargin;
}

// Text boxes whose text runs past their edge, so that part of it would scroll out of sight.
inline QStringList clippedTextBoxes(const QWidget *window) {
    QStringList clipped;
    for (const QLineEdit *box : window->findChildren<QLineEdit *>()) {
        if (!box->isVisibleTo(window) || box->text().isEmpty())
            continue;
        const int need = QFontMetrics(box->font()).horizontalAdvance(box->displayText());
        if (need > textRoom(box))
            clipped << unfit(box, box->text(), need, textRoom(box));
    }
    return clipped;
}

// Every text of `window` that a person would see cut off, squeezed or hidden.
inline QStringList unfitTexts(const QWidget *window) {
    return clippedLabels(window) + crampedButtons(window) + clippedFrameTitles(window) +
           crowdedTabs(window) + hiddenMenuTitles(window) + clippedTextBoxes(window);
}

} // namespace tonalmatic
