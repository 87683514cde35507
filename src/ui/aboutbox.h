#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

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

private:
    void FormCreate(const QString &pFileVersion);
    void ShowProgramIcon();
};
