// The station's "&Retornar Matéria-Prima": the return screen on the order, with the station's
// reader and scale closed while it is shown (the screen has its own) and reconnected after it,
// whatever happened. The station holds itself meanwhile, so nothing else runs at the station.
#include "weighing/station/StationReturn.h"

#include "db/Value.h"
#include "forms/TNumEdit.h"
#include "weighing/station/TF_PesagemDesossaDetalhe.h"

#include "devices/ComDataPacket.h"
#include "devices/ComPort.h"
#include "devices/Rotinas.h"
#include "labels/PortDialogs.h"
#include "shared/Guard.h"
#include "weighing/board/TF_PesagemDesossa.h"
#include "weighing/returns/TF_PesagemDesossaRetorno.h"

#include <QToolButton>

namespace weighing {

namespace {

const QString kCaminhoRetorno = QStringLiteral("o retorno de matéria-prima");

// Passes the field on as the variant it holds, without forcing it to an integer or a string as the
// other columns are.
db::Value valor(const db::Field &f)
{
    return db::Value::fromVariant(f.value());
}

} // namespace

namespace {

db::Field ordem(TF_PesagemDesossaDetalhe &e, const char *coluna)
{
    return e.board().Q_PesagemDesossa.field(QString::fromLatin1(coluna));
}

db::Field linha(TF_PesagemDesossaDetalhe &e, const char *coluna)
{
    return e.board().Q_Linha.field(QString::fromLatin1(coluna));
}

// Gathers what the return screen needs, closes the station's devices, and runs the screen modally.
// The local objects undo this in reverse order: the screen goes first, then the devices are
// reconnected, and the hold on the station is released last.
void abreRetorno(TF_PesagemDesossaDetalhe &e)
{
    if (!e.btnRetornarMateriaPrima->isEnabled())
        return;
    const station::StationBusy::Scope vez = e.ocupacao.enter(kCaminhoRetorno);
    if (!vez) {
        e.mostraOcupada();
        return;
    }
    returns::ReturnContext c;
    c.idOrdemProducao = ordem(e, "ID_ORDEM_PRODUCAO").asInteger();
    c.idTabelaPcp = ordem(e, "ID_TABELA_PCP").asInteger();
    c.codigoProdutoOrdem = ordem(e, "CODIGO_PRODUTO").asString();
    c.linha.codigoEmpresa = linha(e, "CODIGO_EMPRESA").asInteger();
    c.linha.codigoFabrica = linha(e, "CODIGO_FABRICA").asString();
    c.linha.codigoAlmoxarifadoProducao = valor(linha(e, "CODIGO_ALMOXARIFADO_PRODUCAO"));
    c.linha.idEnderecoAlmoxarifado = valor(linha(e, "ID_ENDERECO_ALMOXARIFADO"));
    c.linha.tipoMovimento = valor(linha(e, "TP_MOV_ENTRADA_RETORNO_DES"));
    c.linha.especieMovimento = valor(linha(e, "ESPECIE_RELACIONADA"));
    c.parametroPeriferico = e.balanca->parametroPeriferico;
    qint64 tara = 0;
    // An empty or unreadable tare is passed as 0, whatever the parser may have left in the
    // variable.
    c.taraCarretilha = db::parseGrams(e.NumEdit1->text().trimmed(), &tara) ? tara : 0;
    c.portaImpressora = e.F_PesagemQuarteioImpressora->porta();
    c.nomeTerminal = e.board().NomeTerminal;

    // Kept for the reconnection too, so that the reader is reopened only if it was closed here.
    const bool serial = e.balanca->parametroPeriferico.TipoLeitor == u"S";
    if (serial)
        devices::fecharPorta(e.ComPortLeitor);
    // The packet component is detached from its port before that port is closed. Socket client and
    // serial port are each tested, and whichever exists is closed.
    if (e.balanca->ComDataPacketBalanca())
        e.balanca->ComDataPacketBalanca()->setComPort(nullptr);
    if (e.balanca->ssClientBalanca())
        devices::fecharPorta(e.balanca->ssClientBalanca());
    if (e.balanca->ComPortBalanca())
        devices::fecharPorta(e.balanca->ComPortBalanca());
    // Reconnects in its destructor, so it also happens when the screen is left by an exception.
    struct Reconecta
    {
        TF_PesagemDesossaDetalhe &e;
        bool serial;
        ~Reconecta()
        {
            // Destructors are noexcept by default, and an exception escaping this one would end
            // the program; the reopening therefore runs inside shared::guarded.
            shared::guarded([this] {
                if (serial)
                    devices::abrirPortaLeitor(*e.ComPortLeitor, *e.DataPacketLeitor,
                                              e.balanca->parametroPeriferico);
                e.balanca->conectarBalanca(e.balanca->parametroPeriferico);
            });
        }
    } reconecta{e, serial};
    // Declared after reconecta so that the screen is destroyed before the station takes its
    // devices back.
    returns::TF_PesagemDesossaRetorno tela(e.board().database(), c, &e);
    tela.exec();
}

} // namespace

// The handler keeps a reference to the station, which must therefore outlive the connection; the
// station is also passed as its context object.
void ligaRetornoMateriaPrima(TF_PesagemDesossaDetalhe &estacao)
{
    shared::connectGuarded(estacao.btnRetornarMateriaPrima, &QToolButton::clicked, &estacao,
                           [&estacao] { abreRetorno(estacao); });
}

} // namespace weighing
