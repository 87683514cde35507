#include "ui/editlock.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSplitterHandle>
#include <QTabBar>
#include <QTextEdit>

namespace {

const char kViewOnly[] = "lumetraViewOnly";

// Scrolling, splitting and choosing a tab move the view only.
bool Navigates(const QWidget &pWidget)
{
    return qobject_cast<const QScrollBar *>(&pWidget) || qobject_cast<const QSplitterHandle *>(&pWidget)
        || qobject_cast<const QTabBar *>(&pWidget) || pWidget.property(kViewOnly).toBool();
}

// The wheel over these changes their value; over anything else it scrolls.
bool TakesWheel(const QWidget &pWidget)
{
    return qobject_cast<const QComboBox *>(&pWidget) || qobject_cast<const QAbstractSpinBox *>(&pWidget)
        || qobject_cast<const QAbstractSlider *>(&pWidget);
}

// A text box and a grid take Tab as input (a tab character, the next cell); elsewhere it moves
// the focus.
bool TakesTab(const QWidget &pWidget)
{
    if (auto *plain = qobject_cast<const QPlainTextEdit *>(&pWidget))
        return !plain->tabChangesFocus();
    if (auto *rich = qobject_cast<const QTextEdit *>(&pWidget))
        return !rich->tabChangesFocus();
    return qobject_cast<const QAbstractItemView *>(&pWidget) != nullptr;
}

} // namespace

tEditLock::tEditLock(QObject *parent)
    : QObject(parent)
{
}

tEditLock::~tEditLock()
{
    SetLocked(false);
}

void tEditLock::SetRoots(std::vector<QWidget *> pRoots)
{
    fRoots.assign(pRoots.begin(), pRoots.end());
}

void tEditLock::SetLocked(bool pLocked)
{
    if (pLocked == fLocked)
        return;
    fLocked = pLocked;
    // Ahead of every other filter (the window's own keys for Undo and Redo among them): the
    // application calls the one installed last first.
    if (pLocked)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

void tEditLock::MarkViewOnly(QWidget &pControl)
{
    pControl.setProperty(kViewOnly, true);
}

bool tEditLock::eventFilter(QObject *watched, QEvent *event)
{
    if (fLocked && watched->isWidgetType() && Holds(*static_cast<QWidget *>(watched), *event))
        return true;
    return QObject::eventFilter(watched, event);
}

QWidget *tEditLock::RootOf(QWidget &pTarget) const
{
    for (const QPointer<QWidget> &root : fRoots) {
        if (root && (root == &pTarget || root->isAncestorOf(&pTarget)))
            return root;
    }
    return nullptr;
}

bool tEditLock::Holds(QWidget &pTarget, QEvent &pEvent) const
{
    bool tab = false;
    switch (pEvent.type()) {
    case QEvent::KeyPress: {
        const auto &key = static_cast<const QKeyEvent &>(pEvent);
        tab = (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab)
           && !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        break;
    }
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        break;
    default:
        return false;
    }
    QWidget *root = RootOf(pTarget);
    if (!root)
        return false;
    bool wheelChanges = false;
    bool tabChanges = false;
    for (QWidget *w = &pTarget; w; w = w == root ? nullptr : w->parentWidget()) {
        if (Navigates(*w))
            return false;
        wheelChanges = wheelChanges || TakesWheel(*w);
        tabChanges = tabChanges || TakesTab(*w);
    }
    // The focus may still move from control to control: a field it leaves has not changed.
    if (tab)
        return tabChanges;
    return pEvent.type() != QEvent::Wheel || wheelChanges;
}
