/*
 * Builds both dialogs' widgets in code and wires their buttons. In the stop-download form, OK and
 * Help sit right-aligned in one row: OK accepts the dialog and Help opens a context topic. The
 * status form holds only a list widget filling its layout.
 */
#include "ui/spareforms.h"

#include "platform/helpservice.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TStopDownloadForm::TStopDownloadForm(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("StopDownloadForm"));
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    HelpBtn = new QPushButton(QStringLiteral("Help"), this);
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    auto *buttons = new QHBoxLayout(this);
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(HelpBtn);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(HelpBtn, &QPushButton::clicked, this, &TStopDownloadForm::HelpBtnClick);
}

void TStopDownloadForm::HelpBtnClick()
{
    const QFileInfo exe(QCoreApplication::applicationFilePath());
    // The help file sits beside the executable with its name minus the last suffix plus ".chm", so
    // "C:/Cfg/Tool.exe" gives "C:/Cfg/Tool.chm".
    platform::help().showContext(exe.absolutePath() + u'/' + exe.completeBaseName() + QStringLiteral(".chm"),
                                 kHelpContext);
}

TFrmStatusList::TFrmStatusList(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmStatusList"));
    setWindowTitle(QStringLiteral("Status"));
    StatusList = new QListWidget(this);
    StatusList->setObjectName(QStringLiteral("StatusList"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(StatusList);
}
