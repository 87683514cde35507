#pragma once

#include <QChar>
#include <QString>

class tLRecord;

// The request a page sent last and still waits on. The panel answers a request with a record of
// the request's type whose first data byte repeats the number asked for, if the request carried
// one. Only that answer is taken, and only once: a late or repeated reply, which the panel sends
// after a retry, would otherwise be stored over the next area or caller ID.
class tAwaitedReply
{
public:
    // Waits for the answer to pRequest (type, count, data: the request text of a record) from
    // pRecord; a reply shorter than pMinLength is no answer. An empty request waits for nothing.
    void Await(tLRecord *pRecord, const QString &pRequest, int pMinLength = 0);
    void Clear() { fRecord = nullptr; }

    // Hands a reply of pType with pData to the record whose request it answers, which then waits
    // no longer; False, and nothing stored, when it answers nothing asked.
    bool Deliver(QChar pType, const QString &pData);

private:
    tLRecord *fRecord = nullptr;
    QChar fType;
    // The byte the reply must begin with, or -1 when the request carried no number.
    int fNumber = -1;
    int fMinLength = 0;
};
