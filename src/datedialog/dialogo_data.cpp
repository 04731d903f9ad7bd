// Placeholder until the date entry dialog lands.
#include "datedialog/dialogo_data.h"

TDialogoData* DialogoData = nullptr;

TDialogoData::TDialogoData(QWidget* parent) : QDialog(parent) { DialogoData = this; }
// Clears the pointer only while it still names this dialog, so destroying an older one leaves a
// newer one registered.
TDialogoData::~TDialogoData() { if (DialogoData == this) DialogoData = nullptr; }
void TDialogoData::FormActivate() {}
bool TDialogoData::EditDataKeyPress(QChar&) { return true; }
void TDialogoData::BotaoOkClick() {}
void TDialogoData::BotaoCancelarClick() {}
