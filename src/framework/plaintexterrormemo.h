#pragma once

#include "framework/errorlist.h"

class QPlainTextEdit;

// Lets an error list fill and locate errors in a plain-text editor that shows the loaded file.
class tPlainTextErrorMemo final : public tErrorMemo
{
public:
    explicit tPlainTextErrorMemo(QPlainTextEdit *pEdit);

    void SetVisible(bool pVisible) override;
    QStringList Lines() const override;
    void SetLines(const QStringList &pLines) override;
    void Select(int pStart, int pLength) override;

private:
    QPlainTextEdit *fEdit;
};
