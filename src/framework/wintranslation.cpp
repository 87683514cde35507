#include "framework/wintranslation.h"

#include "framework/translation.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>

namespace {

// The tab widget showing pPage as one of its pages, and the page's index there.
QTabWidget *TabOf(QWidget *pPage, int &pIndex)
{
    auto *stack = qobject_cast<QStackedWidget *>(pPage->parentWidget());
    auto *tabs = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr;
    pIndex = tabs ? tabs->indexOf(pPage) : -1;
    return pIndex >= 0 ? tabs : nullptr;
}

// Sets a caption only where the table changes it: a label showing a picture has no text, and
// setting its text would drop the picture.
template <typename Set>
void Translated(TPexTranslation &pTable, const QString &pCaption, Set pSet)
{
    const QString translated = pTable.Translate(pCaption);
    if (translated != pCaption)
        pSet(translated);
}

void TranslateCaption(TPexTranslation &pTable, QWidget *pWidget)
{
    int tabIndex = -1;
    if (auto *button = qobject_cast<QPushButton *>(pWidget)) {
        Translated(pTable, button->text(), [&](const QString &s) { button->setText(s); });
    } else if (auto *label = qobject_cast<QLabel *>(pWidget)) {
        Translated(pTable, label->text(), [&](const QString &s) { label->setText(s); });
    } else if (pWidget->isWindow()) {
        Translated(pTable, pWidget->windowTitle(), [&](const QString &s) { pWidget->setWindowTitle(s); });
    } else if (QTabWidget *tabs = TabOf(pWidget, tabIndex)) {
        Translated(pTable, tabs->tabText(tabIndex), [&](const QString &s) { tabs->setTabText(tabIndex, s); });
    }
}

bool IsMenu(QWidget *pWidget)
{
    return qobject_cast<QMenu *>(pWidget) || qobject_cast<QMenuBar *>(pWidget);
}

void Walk(TPexTranslation &pTable, QWidget *pWidget)
{
    TranslateCaption(pTable, pWidget);
    const QObjectList children = pWidget->children();
    for (QObject *child : children) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (widget && !widget->isWindow() && !IsMenu(widget))
            Walk(pTable, widget);
    }
}

} // namespace

void TranslateWinComponent(TPexTranslation &pTable, QWidget *iControl)
{
    if (!iControl || IsMenu(iControl))
        return;
    Walk(pTable, iControl);
}
