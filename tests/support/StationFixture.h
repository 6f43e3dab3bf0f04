#pragma once
// The weighing station opened on the real server from a real board (offscreen): the line's
// default entry mode and the operator's rights, the station shown on one order, keys as the
// operator types them, and the large message box answered. The board and the station work on an
// operator's login, with exactly the rights of the plant's operators.

#include "support/PlantFixture.h"
#include "weighing/board/TF_PesagemDesossa.h"
#include "weighing/station/TF_PesagemDesossaDetalhe.h"

#include <QStringList>
#include <memory>

class StationScreen : public PlantTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The line's default entry mode and the operator's two manual rights.
    void linhaEOperador(const QString &formaPadrao, bool direitosManuais = true);
    // The board shown, standing on `ordem`, and the station opened from it (not modally).
    weighing::TF_PesagemDesossaDetalhe &abre(qint64 ordem);
    qint64 novaOrdem(const erp::OrderSpec &spec = {});
    // A key as the operator types it, to the focused control of the station.
    void tecla(int key, Qt::KeyboardModifiers mods = Qt::NoModifier);
    // The text of the next large message box, answered with OK.
    void respondeMensagemGrande(QString *texto);

    QStringList erros;
    qint64 tabela = 0;
    qint64 estacaoBalanca = 0;           // the station's row of scale and reader parameters
    std::unique_ptr<db::Database> login; // the operator's session the screens work on
    std::unique_ptr<weighing::TF_PesagemDesossa> board;
    std::unique_ptr<weighing::TF_PesagemDesossaDetalhe> estacao;
};
