#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class tErrorList;

enum tErrorSeverity { es_Default, es_Error, es_Warning, es_Hint };

// One problem met while loading a file.
class tError
{
public:
    tError(int pErrorLine, int pErrorPos, const QString &pErrorText, tErrorSeverity pSeverity,
           const void *pErrorObject, tErrorList *pErrorList);

    int ErrorLine() const { return fErrorLine; }
    int ErrorPos() const { return fErrorPos; }
    const QString &ErrorText() const { return fErrorText; }

    const void *ErrorObject() const { return fErrorObject; }
    void SetErrorObject(const void *pObject) { fErrorObject = pObject; }
    tErrorSeverity Severity() const { return fSeverity; }
    void SetSeverity(tErrorSeverity pSeverity) { fSeverity = pSeverity; }
    tErrorList *ErrorList() const { return fErrorList; }
    void SetErrorList(tErrorList *pList) { fErrorList = pList; }

    // "Line 12:" padded so that the message starts in column 19, or the bare message.
    QString DetailedErrorText() const;

private:
    int fErrorLine;
    int fErrorPos;
    QString fErrorText;
    tErrorSeverity fSeverity;
    const void *fErrorObject;
    tErrorList *fErrorList;
};

// The distinct objects that errors were reported against, in order of first report.
class tErrorObjects
{
public:
    int Add(const void *iObject);
    int Count() const { return int(fObjects.size()); }
    const void *Item(int pIndex) const { return fObjects.at(pIndex); }
    void Clear() { fObjects.clear(); }

    std::function<void(const void *pSender)> OnNewAdd;

private:
    QList<const void *> fObjects;
};

// The memo an error view shows the loaded file in; the widget side supplies it.
class tErrorMemo
{
public:
    virtual ~tErrorMemo() = default;
    virtual void SetVisible(bool pVisible) = 0;
    virtual QStringList Lines() const = 0;
    virtual void SetLines(const QStringList &pLines) = 0;
    // Selects pLength characters from character pStart of the whole text, lines joined by one
    // line break each.
    virtual void Select(int pStart, int pLength) = 0;
};

// The problems of one load, with counts per severity.
class tErrorList
{
public:
    tErrorList();
    ~tErrorList();
    tErrorList(const tErrorList &) = delete;
    tErrorList &operator=(const tErrorList &) = delete;

    void Add(int pErrorLine, int pErrorPos, const QString &pErrorText, const void *pErrorObject);
    void Add(int pErrorLine, const QString &pErrorText, const void *pErrorObject);
    void Add(tErrorSeverity pSeverity, int pErrorLine, int pErrorPos, const QString &pErrorText,
             const void *pErrorObject);
    void Add(tErrorSeverity pSeverity, int pErrorLine, const QString &pErrorText, const void *pErrorObject);

    void Clear();

    int Count() const { return int(fErrors.size()); }
    // Throws platform::Error for an index outside 0 to Count() - 1.
    tError *GetError(int pIndex) const;
    tError *Error(int pIndex) const { return GetError(pIndex); }

    int ErrorCount() const { return fErrorCount; }
    int HintCount() const { return fHintCount; }
    int WarningCount() const { return fWarningCount; }
    int DefaultCount() const { return fDefaultCount; }

    tErrorObjects &ErrorObjects() { return fErrorObjects; }

    QString Translate(const QString &pText) const;
    std::function<QString(const QString &pText)> OnTranslate;

    // One line per entry; pObjects, when given, receives the entry behind each line.
    void Assign(QStringList &pStrings, QList<tError *> *pObjects = nullptr) const;
    void Assign(tErrorMemo &pMemo) const;
    void LocateError(tErrorMemo &pMemo, int pIndex) const;

private:
    std::vector<std::unique_ptr<tError>> fErrors;
    tErrorObjects fErrorObjects;
    int fErrorCount = 0;
    int fHintCount = 0;
    int fWarningCount = 0;
    int fDefaultCount = 0;
};
