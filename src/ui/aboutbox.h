#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QSpacerItem;

// The about box: the program's icon, name and file version.
class TAboutBox : public QDialog
{
public:
    // pFileVersion is the program's file version, the build's own unless given.
    explicit TAboutBox(QWidget *parent = nullptr, const QString &pFileVersion = QString());

    QLabel *ProgramIcon;
    QLabel *ProductName;
    QLabel *Version;
    QPushButton *OKButton;

    // Every showing is centred on the screen, not on the window that owns the box.
    void setVisible(bool visible) override;

protected:
    // The icon may have been loaded after the box was made.
    void showEvent(QShowEvent *event) override;
    // A new caption (the window sets a translated one) may need a wider box.
    void changeEvent(QEvent *event) override;

private:
    void FormCreate(const QString &pFileVersion);
    void ShowProgramIcon();
    // The box, which cannot be resized, is made wide enough for the window manager to show the
    // whole caption in its title bar beside the bar's icon and buttons.
    void FitCaption();

    QSpacerItem *fCaptionRoom = nullptr;
};
