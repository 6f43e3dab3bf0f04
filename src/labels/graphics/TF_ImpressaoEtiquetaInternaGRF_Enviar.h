#pragma once
// "Selecionar Arquivos": the files of the chosen packages (the packages screen's DS_GrfItem),
// every one checked; "&Enviar" sends the checked ones to the printer port sPorta, logging each
// in Memo1 and showing its status in the grid.

#include "forms/TF_Global_Form5.h"

class QPlainTextEdit;
class QTableView;

namespace labels::graphics {

class TF_ImpressaoEtiquetaInternaGRF;

class TF_ImpressaoEtiquetaInternaGRF_Enviar : public forms::TF_Single_Form5
{
    Q_OBJECT
public:
    explicit TF_ImpressaoEtiquetaInternaGRF_Enviar(TF_ImpressaoEtiquetaInternaGRF &pacotes);

    // The printer port to send to.
    QString sPorta;

    QToolButton *btnConfirmar; // &Enviar
    QTableView *DBGrid1;
    QPlainTextEdit *Memo1;

    void btnConfirmarClick();

private:
    TF_ImpressaoEtiquetaInternaGRF &m_pacotes;
};

// A graphics file's text to the port's route; a port that cannot be opened at all raises
// PortaNaoAberta.
void enviaParaImpressora(const QString &porta, const QString &texto);

} // namespace labels::graphics
