#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

class QEvent;
class QWidget;

// Keeps the installer's hands off the site while a transfer runs. Every input that could edit
// (typing and pasting, clicks and double clicks, a field's own menu, the wheel on a list or a
// number, a drop) is held back from the widgets under the locked roots; the sheets still show,
// scroll and switch. It sets no control's enabled or read-only state: what the version range and
// the sheets' rules made of each control is untouched, so nothing has to be given back when the
// lock goes, and a control a refill makes while it holds is held back as well.
class tEditLock : public QObject
{
public:
    explicit tEditLock(QObject *parent = nullptr);
    ~tEditLock() override;

    // The widgets whose descendants the lock holds back (the window's sheets).
    void SetRoots(std::vector<QWidget *> pRoots);
    void SetLocked(bool pLocked);
    bool Locked() const { return fLocked; }

    // A control that changes only what is shown (a sort order, a filter), never the site: it
    // stays usable while the lock holds, and so do its children.
    static void MarkViewOnly(QWidget &pControl);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool Holds(QWidget &pTarget, QEvent &pEvent) const;
    // The root pTarget lies under; none when it is outside every root (or in another window).
    QWidget *RootOf(QWidget &pTarget) const;

    std::vector<QPointer<QWidget>> fRoots;
    bool fLocked = false;
};
