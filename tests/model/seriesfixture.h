#pragma once

// What the tests of the numbered series share: record data from hex, a link that keeps the
// request it was given last, and the main window's run of a whole transfer.

#include "model/page.h"
#include "transferrecorders.h"

#include <QStringList>

#include <functional>

namespace model_testing {

// The text whose character codes are the blank-separated hex numbers: "01 FF" is \x01\xFF.
inline QString Bytes(const QString &pHex)
{
    QString text;
    for (const QString &code : pHex.split(u' ', Qt::SkipEmptyParts))
        text += QChar(code.toUShort(nullptr, 16));
    return text;
}

class tPanelSender : public tRecordingSender
{
public:
    void SendFullRecord(const QString &RecordData) override
    {
        tRecordingSender::SendFullRecord(RecordData);
        LastRequest = RecordData;
    }

    QString LastRequest;
};

// Runs a save to its end: start, then continue while something was sent. The number sent.
inline int SaveAll(tLPage *pPage, tRecordingSender &pSender)
{
    int sends = 0;
    for (bool more = pPage->StartSave(&pSender); more; more = pPage->ContinueSave(&pSender))
        ++sends;
    return sends;
}

// Runs a load to its end, handing the page pPanel's answer to each request (type, count, data)
// as the link would; a reply the page does not take fails the test. The number of requests.
inline int LoadAll(tLPage *pPage, tPanelSender &pSender, const std::function<QString(const QString &)> &pPanel)
{
    int sends = 0;
    for (bool more = pPage->StartLoad(&pSender); more; more = pPage->ContinueLoad(&pSender)) {
        ++sends;
        const QString request = pSender.LastRequest;
        EXPECT_TRUE(pPage->LoadData(request.at(0), pPanel(request))) << HexText(request).toStdString();
    }
    return sends;
}

} // namespace model_testing
