#pragma once

// Small trees and an event recorder for the property tests.

#include "framework/compoundproperty.h"
#include "framework/errorlist.h"
#include "framework/propertylist.h"

#include <QStringList>

namespace property_testing {

// A root that can play the file property's part while lines are read.
class tTestRoot : public tPexCompoundProperty
{
public:
    using tPexCompoundProperty::tPexCompoundProperty;

    void SetLoading(bool pLoading) { fLoadingFromFile = pLoading; }

    // Reads the block that starts on line 0 (the root's own header) as the file reader does:
    // loading flag raised, no undo, clean afterwards.
    bool LoadLines(const QStringList &pLines, tErrorList *pErrors)
    {
        SetLoading(true);
        int line = 1;
        bool ok = false;
        try {
            ok = Load(pLines, line, false, false, pErrors);
        } catch (...) {
            SetLoading(false);
            throw;
        }
        SetLoading(false);
        SetIsDirty(false);
        return ok;
    }

    QStringList SaveLines()
    {
        QStringList lines;
        Save(lines, false, 0);
        return lines;
    }
};

// A compound whose constructor builds its own children, as the model's zones do.
class tBuiltCompound : public tPexCompoundProperty
{
public:
    tBuiltCompound(const QString &pName, tPexCompoundProperty *pOwner)
        : tPexCompoundProperty(pName, pOwner)
    {
        First = NewProperty<tPexSimpleProperty>(QStringLiteral("First"), this);
        Second = NewProperty<tPexSimpleProperty>(QStringLiteral("Second"), this);
        Second->SetValue(QStringLiteral("built"));
    }

    tPexSimpleProperty *First;
    tPexSimpleProperty *Second;
};

// Writes one line per event it sees, "<tag> <event> <property>[ <text>]".
class tEventLog
{
public:
    QStringList entries;

    void Hook(tPexBaseProperty *p, const QString &tag, bool withUndoHandler = false)
    {
        p->OnPrepareUndoableAction = [this, tag](tPexBaseProperty *o, tPexFileUndoAction, const QString &s) {
            entries << tag + " prepare " + o->PropertyName() + " " + s;
        };
        p->OnCompleteUndoableAction = [this, tag](tPexBaseProperty *o, tPexFileUndoAction, const QString &s) {
            entries << tag + " complete " + o->PropertyName() + " " + s;
        };
        p->OnDirtyChange = [this, tag](tPexBaseProperty *o, bool state) {
            entries << tag + " dirty " + o->PropertyName() + (state ? " 1" : " 0");
        };
        p->SetOnChange([this, tag](tPexBaseProperty *o) { entries << tag + " change " + o->PropertyName(); });
        p->OnNotify = [this, tag](tPexBaseProperty *o) { entries << tag + " notify " + o->PropertyName(); };
        if (withUndoHandler) {
            p->OnUndoableAction = [this, tag](tPexBaseProperty *o, tPexFileUndoAction, const QString &s) {
                entries << tag + " undoable " + o->PropertyName() + " " + s;
            };
            p->OnRedoableAction = [this, tag](tPexBaseProperty *o, tPexFileUndoAction, const QString &s) {
                entries << tag + " redoable " + o->PropertyName() + " " + s;
            };
        }
        entries.clear(); // assigning OnChange calls it once
    }
};

// The names of a compound's children in order, "A B C".
inline QString ChildNames(const tPexCompoundProperty *pCompound)
{
    QStringList names;
    for (int i = 0; i < pCompound->Count(); ++i)
        names << pCompound->Entry(i)->PropertyName();
    return names.join(u' ');
}

} // namespace property_testing
