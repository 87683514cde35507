#pragma once

// Running a page's transfer to its end and writing panel bytes, for the tests of the pages.

#include "model/page.h"
#include "transferrecorders.h"

#include <QStringList>

namespace model_testing {

// The text of blank-separated hex bytes: "1A 00" is the characters of codes 0x1A and 0.
inline QString Bytes(const QString &pHex)
{
    QString text;
    for (const QString &code : pHex.split(u' ', Qt::SkipEmptyParts))
        text += QChar(code.toUShort(nullptr, 16));
    return text;
}

// Saves the page as the main window does, continuing while it sends; answers the records sent.
inline int SaveAll(tLPage *pPage, tRecordSender *pSender)
{
    int sends = 0;
    for (bool more = pPage->StartSave(pSender); more; more = pPage->ContinueSave(pSender))
        ++sends;
    return sends;
}

// Loads the page, answering each request with pAnswer(request text) as the panel would; a reply
// the page does not take fails the test and ends the load.
template <class F>
int LoadAll(tLPage *pPage, tRecordingSender *pSender, const F &pAnswer)
{
    int sends = 0;
    for (bool more = pPage->StartLoad(pSender); more; more = pPage->ContinueLoad(pSender)) {
        ++sends;
        const QString request = Bytes(pSender->Sent.last().section(u'[', 1).chopped(1));
        const QString reply = pAnswer(request);
        if (!pPage->LoadData(request.at(0), reply)) {
            ADD_FAILURE() << "reply to " << HexText(request).toStdString() << " not taken";
            break;
        }
    }
    return sends;
}

} // namespace model_testing
