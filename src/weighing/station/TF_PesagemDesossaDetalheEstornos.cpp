// The station's reversals, under the station's busy guard: F10 reverses the last weighing of the
// order (every box of its hook rack when its label hangs on one), Alt+F10 the weighing of a label
// chosen in the reversal dialog. The reversal itself, its records, look-ups and statements live
// in weighing/reversals.
#include "weighing/station/TF_PesagemDesossaDetalhe.h"

#include <QCoreApplication>

#include "devices/ComDataPacket.h"
#include "devices/ComPort.h"
#include "devices/Rotinas.h"
#include "forms/MessageBoxes.h"
#include "shared/Guard.h"
#include "weighing/board/TF_PesagemDesossa.h"
#include "weighing/reversals/LastWeighing.h"
#include "weighing/reversals/Reversal.h"
#include "weighing/reversals/TF_PesagemDesossaDetalheEstorno.h"
#include "weighing/station/StationRules.h"

#include <QLineEdit>
#include <QToolButton>

namespace weighing {

namespace {

// Translated where it is shown (tr at the busy check).
const char kCaminhoEstorno[] = QT_TRANSLATE_NOOP("weighing::TF_PesagemDesossaDetalhe", "o estorno");
constexpr int kFonteRecusaEstorno = 20;

} // namespace

void TF_PesagemDesossaDetalhe::ligaEstornos()
{
    shared::connectGuarded(SpeedButton11, &QToolButton::clicked, this,
                           [this] { SpeedButton11Click(); });
    shared::connectGuarded(btnEstornarEtiquetas, &QToolButton::clicked, this,
                           [this] { btnEstornarEtiquetasClick(); });
}

void TF_PesagemDesossaDetalhe::btnEstornarEtiquetasClick()
{
    const station::StationBusy::Scope vez = ocupacao.enter(tr(kCaminhoEstorno));
    if (!vez) {
        mostraOcupada();
        return;
    }
    // The dialog owns the reader while it is shown; the station's port opens again afterwards,
    // whatever happened.
    const bool serial = balanca->parametroPeriferico.TipoLeitor == u"S";
    if (serial)
        devices::fecharPorta(ComPortLeitor);
    struct Reabre
    {
        TF_PesagemDesossaDetalhe *e;
        bool serial;
        ~Reabre()
        {
            if (serial)
                devices::abrirPortaLeitor(*e->ComPortLeitor, *e->DataPacketLeitor,
                                          e->balanca->parametroPeriferico);
        }
    } reabre{this, serial};

    reversals::LimparEtiqueta(Etiqueta);
    reversals::ReversalLookup busca(m_db, empresa(), ordem("ID_ORDEM_PRODUCAO").asInteger(),
                                    estado.Usuario_conectado);
    {
        reversals::TF_PesagemDesossaDetalheEstorno dialogo(Etiqueta, busca,
                                                           balanca->parametroPeriferico, this);
        dialogo.somErro = [this] { TocarSom(1); };
        dialogo.estornaGancheira = [this](const QList<reversals::TEtiqueta> &caixas) {
            estornaEmUmaVez(caixas);
        };
        dialogo.exec();
    }
    estornarEtiquetas(Etiqueta);
}

void TF_PesagemDesossaDetalhe::SpeedButton11Click()
{
    const station::StationBusy::Scope vez = ocupacao.enter(tr(kCaminhoEstorno));
    if (!vez) {
        mostraOcupada();
        return;
    }
    // The open weighing is closed first, as F1 closes it; a disabled F1 closes nothing, and the
    // scale is only switched off.
    if (SpeedButton10->isEnabled()) {
        b_Liga->setChecked(false);
        SpeedButton10->setText(station::legenda(station::kLegendaEncerrar));
        SpeedButton10Click();
    } else {
        desligaBalanca();
    }
    if (!forms::askYesNo(this, QCoreApplication::translate("weighing::TF_PesagemDesossaDetalhe",
                                                           "Deseja estornar a ultima pesagem?")))
        return;

    const qint64 local =
        m_board.UsandoLocalProducao && m_board.LocalProducao > 0 ? m_board.LocalProducao : 0;
    const auto ultima =
        reversals::ultimaPesagem(m_db, ordem("ID_ORDEM_PRODUCAO").asInteger(), local);
    QList<reversals::TEtiqueta> etiquetas;
    if (ultima) {
        const QString gancheira = reversals::gancheiraDaEtiqueta(m_db, ultima->etiqueta);
        if (!gancheira.isEmpty() &&
            !forms::askYesNo(this, tr("Esta etiqueta está na gancheira %1. Serão estornadas "
                                      "todas as etiquetas desta gancheira.\rDeseja continuar?")
                                       .arg(gancheira)))
            return;
        try {
            etiquetas = reversals::etiquetasDaUltimaPesagem(m_db, *ultima, gancheira);
        } catch (const reversals::ReversalRefused &recusa) {
            TocarSom(1);
            mensagemGrande(recusa.texto(), kFonteRecusaEstorno);
            return;
        }
    }
    estornaEmUmaVez(etiquetas);
    AtualizaNumeroCarcaca();
    Edit1->setText(QString::number(estado.numero_carcaca));
}

void TF_PesagemDesossaDetalhe::estornarEtiquetas(reversals::TEtiqueta &etiqueta)
{
    const reversals::TEtiqueta registro = etiqueta;
    // Cleared whatever happens: a later call without a confirmation finds nothing to reverse.
    reversals::LimparEtiqueta(etiqueta);
    estornaEmUmaVez({registro});
}

void TF_PesagemDesossaDetalhe::estornaEmUmaVez(const QList<reversals::TEtiqueta> &etiquetas)
{
    try {
        reversals::estornar(m_db, etiquetas, estado.nomeTerminal, estado.versaoControleEstoque);
    } catch (const reversals::ReversalRefused &recusa) {
        TocarSom(1);
        mensagemGrande(recusa.texto(), kFonteRecusaEstorno);
        return;
    }
    AtualizaGrids();
    // A label of a product that quarters automatically leaves that product in the station's
    // product field, as its reading would.
    for (const reversals::TEtiqueta &e : etiquetas)
        if (e.ConfimadoEstorno && !e.codigoProduto.isEmpty()) {
            if (reversals::quarteioAutomatico(m_db, e.codigoProduto)) {
                Edit3->setText(e.codigoProduto);
                Edit3Exit();
            }
            break;
        }
}

} // namespace weighing
