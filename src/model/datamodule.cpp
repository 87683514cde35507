#include "model/datamodule.h"

#include "framework/registry.h"
#include "framework/savedialog.h"
#include "framework/translation.h"
#include "framework/typedproperties.h"
#include "model/allcfgdata.h"
#include "model/callerids.h"
#include "model/cfgfile.h"
#include "model/custnames.h"
#include "model/loopdevices.h"
#include "model/loopgroups.h"
#include "model/loopzones.h"
#include "model/sitefile.h"

namespace {

const QString kEquationStyle = QStringLiteral("Equation Style");

} // namespace

TData *Data = nullptr;

TData::TData(QObject *AOwner, const QString &pCfgFileName)
    : QObject(AOwner)
    , fPexRegistryLumetra(std::make_unique<TPexRegistry>())
    , fPexSaveDialogLumetra(std::make_unique<TPexSaveDialog>())
{
    fPexRegistryLumetra->setObjectName(QStringLiteral("PexRegistryLumetra"));
    fPexRegistryLumetra->SetKey(QStringLiteral("Lumetra PC Tools"));
    fPexSaveDialogLumetra->setObjectName(QStringLiteral("PexSaveDialogLumetra"));
    fPexSaveDialogLumetra->SetDefaultExt(QStringLiteral("NLF"));
    fPexSaveDialogLumetra->SetFilter(QStringLiteral("New Lumetra Files (*.NLF)|*.NLF"));
    fPexSaveDialogLumetra->SetPexRegistry(fPexRegistryLumetra.get());

    fSiteFile = NewRootProperty<TLumetraSiteFileNew>(QStringLiteral("Lumetra Site File"), nullptr);
    fSiteFile->SetSaveDialog(fPexSaveDialogLumetra.get());

    // The CFG file reports every failure, a read that raised included, as a failed load.
    fCfgFile = NewRootProperty<TCfgFile>();
    fCFGFileExists = fCfgFile->Load(pCfgFileName);

    fYes = Translate(QStringLiteral("Yes"));
    fNo = Translate(QStringLiteral("No"));
    fOK = Translate(QStringLiteral("OK"));
    fCancel = Translate(QStringLiteral("Cancel"));

    NameCallerIDs();

    // A style the equation texts cannot show (a value written by hand or by another program)
    // would leave every equation blank; such a value counts as none.
    const int style = fPexRegistryLumetra->ReadInteger(kEquationStyle, gtList);
    fGUIType = style >= gtColumns && style <= gtElements ? tGUIType(style) : gtList;

    fSiteFile->SetDECTDigits(fCFGFileExists ? fCfgFile->DECTDigits()->ValueAsInt() : 2);
    // The version a new setup and the legacy import store is the translated "Not Available";
    // the range must know it as no version. The site file goes before this module.
    fSiteFile->AllCfgData()->OnTranslate = tTranslateValue::Bind(this, &TData::Translate);
}

TData::~TData()
{
    // The site file gives its save dialog back its handlers, so it goes while the dialog is
    // still there.
    fSiteFile.reset();
    fCfgFile.reset();
}

void TData::NameCallerIDs()
{
    fSiteFile->SetCallerID(0, Translate(QStringLiteral("Not Defined")));
    const int last = fSiteFile->CallerIDList()->Max();
    for (int i = 1; i <= last; ++i)
        fSiteFile->SetCallerID(i, Translate(QStringLiteral("User")) + u' ' + QString::number(i));
}

void TData::SetGUIType(tGUIType pValue)
{
    fGUIType = pValue;
    fPexRegistryLumetra->WriteInteger(kEquationStyle, int(pValue));
}

QString TData::Translate(const QString &pVal)
{
    return fCfgFile->PexTranslation()->Translate(pVal);
}

QString TData::PlaceName(int Index) const
{
    const int standardCount = fCfgFile->StandardNameCount();
    if (Index < standardCount)
        return fCfgFile->GetStandardPlaceName(Index);
    const TLCustomPlaceNames *custom = fSiteFile->RVXCustNames()->Item(Index - standardCount);
    return custom ? custom->Name() : QString();
}

int TData::PlaceNameIndex(const QString &pValue) const
{
    const int standard = fCfgFile->StandardPlaceNameIndex(pValue);
    if (standard != -1)
        return standard;
    const int custom = fSiteFile->RVXCustomNameIndex(pValue);
    return custom != -1 ? custom + fCfgFile->StandardNameCount() : -1;
}

QString TData::AppendPlaceName(int Index) const
{
    const TLDeviceType *device = fSiteFile->Device()->Item(Index);
    return device ? PlaceName(device->TextPtr()) : QString();
}

QString TData::GetRadioPagerText(int i) const
{
    return fCfgFile->GetRadioPagerSetting(i);
}

TLGroup *TData::GetGroup(int i) const
{
    return fSiteFile->GroupList()->Group(i);
}

TLZone *TData::Zone(int i) const
{
    return fSiteFile->ZoneList()->Zone()->Item(i);
}

tMemoProperty *TData::Comments() const
{
    return fSiteFile->Comments();
}

TLZoneList *TData::ZoneList() const
{
    return fSiteFile->ZoneList();
}

TLGroupList *TData::GroupList() const
{
    return fSiteFile->GroupList();
}

int TData::Max_Zone() const
{
    return fSiteFile->Max_Zone();
}

int TData::Max_Group() const
{
    return fSiteFile->Max_Group();
}

int TData::Max_Area() const
{
    return fSiteFile->Max_Area();
}

int TData::Max_Device() const
{
    return fSiteFile->Max_Device();
}

QString YesText()
{
    return Data->_Yes();
}

QString NoText()
{
    return Data->_No();
}

QString OKText()
{
    return Data->_OK();
}

QString CancelText()
{
    return Data->_Cancel();
}
