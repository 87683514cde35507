/*
 * Builds the "View Event Log" sheet's widgets: a read-only, unwrapped monospace text box that
 * holds the log lines, and the dialog that asks before a conversion. The sheet acts as its own
 * view for a TEventLogPage, which Attach creates. The button handlers forward to that page, so
 * they need Attach to have run first. AddLogLine falls back to appending directly when there is no
 * page. The context watches panel log lines only between Activated and Left.
 */
#include "ui/eventlogsheet.h"

#include "ui/sheetcontext.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TOKCustomNameDlg::TOKCustomNameDlg(QWidget *parent)
    : QDialog(parent)
    , fChkBox1(new QCheckBox(QStringLiteral("Update Custom Place Names"), this))
{
    setObjectName(QStringLiteral("OKCustomNameDlg"));
    setWindowTitle(QStringLiteral("Convert"));
    fChkBox1->setObjectName(QStringLiteral("chkBox1"));
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(QStringLiteral("Begin"), QDialogButtonBox::AcceptRole);
    QPushButton *cancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    ok->setObjectName(QStringLiteral("OKBtn"));
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    // Makes "Begin" the default button, so Enter starts the conversion.
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(fChkBox1);
    layout->addWidget(buttons);
}

TEventLogSheet::TEventLogSheet(tSheetContext &pContext, QWidget *parent)
    : QWidget(parent)
    , fContext(pContext)
    , fEventLog(new QPlainTextEdit(this))
{
    fEventLog->setObjectName(QStringLiteral("EventLog"));
    fEventLog->setReadOnly(true);
    // Without wrapping and with the monospace font below, each log line stays on one row, and its
    // "|"-separated fields sit at fixed character positions.
    fEventLog->setLineWrapMode(QPlainTextEdit::NoWrap);
    fEventLog->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    fEventLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font(QStringLiteral("Liberation Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(12);
    fEventLog->setFont(font);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(fEventLog);
}

TEventLogSheet::~TEventLogSheet() = default;

void TEventLogSheet::Attach()
{
    // Each call replaces any earlier page; the sheet passes itself as the view and the context's
    // undo history as the group owner.
    fPage = std::make_unique<TEventLogPage>(fContext.DataModule(), *this, &fContext.UndoRedo());
}

void TEventLogSheet::Activated()
{
    fContext.WatchPanelLog(true);
}

void TEventLogSheet::Left()
{
    fContext.WatchPanelLog(false);
}

void TEventLogSheet::ClearLog()
{
    fEventLog->clear();
}

void TEventLogSheet::AddLogLine(const QString &pLine)
{
    // Before Attach there is no page, so lines go straight into the box. After it they pass
    // through the page, which appends them to this same view.
    if (fPage)
        fPage->CommsHandlerRcvLogLine(pLine);
    else
        AppendLogLine(pLine);
}

void TEventLogSheet::ClearLogButtonClick()
{
    // This and the other button handlers below need Attach to have run.
    fPage->LogButtonClear();
}

void TEventLogSheet::LoadLogButtonClick()
{
    fPage->LoadLogButtonClick();
}

void TEventLogSheet::SaveLogButtonClick()
{
    fPage->SaveLogButtonClick();
}

void TEventLogSheet::ConvertButtonClick()
{
    fPage->ConvertButtonClick();
}

QStringList TEventLogSheet::LogLines() const
{
    const QString text = fEventLog->toPlainText();
    // An empty box gives no lines rather than QString::split's single empty string, so
    // ConvertEventLog shows its "no data" warning.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

void TEventLogSheet::SetLogLines(const QStringList &pLines)
{
    // Joins with the same '\n' that LogLines splits on, so a set followed by a get gives the same
    // list back.
    fEventLog->setPlainText(pLines.join(QLatin1Char('\n')));
}

void TEventLogSheet::AppendLogLine(const QString &pLine)
{
    fEventLog->appendPlainText(pLine);
}

bool TEventLogSheet::AskConvert(bool &pUpdateCustomNames)
{
    TOKCustomNameDlg dialog(this);
    dialog.chkBox1()->setChecked(false);
    // When a test sets ExecConvertQuestion, it answers instead of the modal exec.
    const bool begin = ExecConvertQuestion ? ExecConvertQuestion(dialog) : dialog.exec() == QDialog::Accepted;
    // The check box is read on Cancel as well; the page ignores the flag when begin is false.
    pUpdateCustomNames = dialog.chkBox1()->isChecked();
    return begin;
}

void TEventLogSheet::RefreshConvertedPages()
{
    fContext.RefreshConvertedPages();
}
