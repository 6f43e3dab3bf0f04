// Pallet labels ("P"): a hanging-rail pallet read in reader-and-scale mode is loaded whole for the
// scale (cdsPalletTendal), which weighs it at the next confirmation; any other pallet is validated
// box by box and recorded as a whole by the database, all in one transaction that a single refused
// box undoes. A grouped-lot label ("OP"/"RP") loads the group's lots (cdsPalletAgrupadoPorLote)
// for the scale.
#include "weighing/labelreading/LabelReader.h"

#include "db/DatabaseError.h"
#include "db/Query.h"
#include "shared/ErrorText.h"
#include "shared/Guard.h"
#include "shared/Translation.h"
#include "weighing/confirmation/ConfirmationValues.h"
#include "weighing/destination/DestinationStatements.h"
#include "weighing/labelreading/LabelCode.h"
#include "weighing/labelreading/LabelMessages.h"
#include "weighing/pallets/PalletMessages.h"
#include "weighing/pallets/PalletRows.h"
#include "weighing/pallets/PalletStatements.h"

namespace weighing::labelreading {

using station::Leitor;
using station::LeitorBalanca;

namespace {

// The first character is dropped after trimming and the rest converted, so " P000123 " gives 123.
// Text that is not a number gives 0, since toLongLong is called without its success flag, and 0 is
// then the number looked up.
qint64 numeroDoPallet(const QString &codigo)
{
    return QStringView(codigo).trimmed().mid(1).toLongLong();
}

// Cleared however the handling of the label ends.
struct Flag
{
    // Held by reference, so the flag must outlive the guard; both uses point at members of
    // m_estado. The destructor only clears, so the code that creates the guard sets the flag to
    // true itself.
    bool &flag;
    ~Flag() { flag = false; }
};

} // namespace

// Codes that do not start with "R" are accepted at once, with no lookup. A refusal shows its
// message, sets v_erro and returns false, so a caller may act on the result at once or test v_erro
// later.
bool LabelReader::mercadoDestinoDaCaixa(const QString &numeroCaixa)
{
    if (!numeroCaixa.startsWith(u'R'))
        return true;
    abreLote(numeroCaixa);
    // Zeroed before the context is built from m_estado; otherwise the ids that an earlier
    // traceability label stored there would still be in the state the check starts from.
    m_estado.id_registro_abate = m_estado.id_carcaca_pesagem = 0;
    station::DestinationContext c = station::contextoDestino(m_estado);
    c.idOrdemProducao = m_ctx.idOrdemProducao;
    c.operacao = m_ctx.operacao;
    c.dataAbate = m_ctx.dataAbate;
    c.lado = QString::number(digito(caractere(normalizaBanda(numeroCaixa), 15)));
    c.codigoEmpresa = m_ctx.codigoEmpresa;
    c.numeroCaixa = numeroCaixa;
    // With no open lot, loteLido stays unset and the check gets only the box number and the values
    // of the context.
    if (m_lote)
        c.loteLido = station::DestinationInputLot{m_lote->idLoteEntrada, m_lote->idItemTabelaPcp,
                                                  m_lote->idItemRecepcaoProduto,
                                                  m_lote->numeroCaixa, m_lote->idQuarteio};
    const station::DestinationResult destino = station::ValidarMercadoDestino(m_db, c);
    if (!destino.recusa)
        return true;
    if (destino.recusa->somErro)
        m_estacao.somErro();
    m_estado.v_erro = true;
    m_estacao.mensagem(destino.recusa->mensagem, destino.recusa->tamanho);
    return false;
}

void LabelReader::lerPallet()
{
    // Taken before any product is set, so that lerPalletSimples can select this order again when
    // it refuses the pallet for products outside the family.
    const qint64 ordemLembrada = m_ctx.ordemSelecionada;
    Flag validando{m_estado.ValidandoPallet};
    m_estado.ValidandoPallet = true;
    m_estado.vLendoPallet = true;
    // False has two meanings here: the pallet is not one for the scale, or it was refused. Only
    // v_erro tells them apart, which is why the test below looks at both before going on to the
    // box-by-box reading.
    const bool tendal = alimentarPalletTendal();
    m_estado.vLendoPalletTendal = tendal;
    m_estado.vLendoPallet = false;
    if (!tendal && m_estado.v_erro)
        return;
    m_estado.vLendoPallet = true;
    if (tendal || m_estado.CodBarra.isEmpty())
        return;
    // Leitor passes under any stock control version, other entry modes only when the version is
    // not 1. LeitorBalanca with version 1 is refused here; with version 2 it enters
    // lerPalletSimples and is refused there at the first box.
    if (m_estado.formaEntrada == Leitor || m_estado.versaoControleEstoque != 1)
        lerPalletSimples(ordemLembrada);
    else
        recusaDespacho(pallets::kMsgFormaEntradaPallet, 20);
}

// Returns true only when the rows are loaded and Pesando is set. The product of the first box is
// set before the entry mode is looked at, so it is also set for pallets that go on to
// lerPalletSimples.
bool LabelReader::alimentarPalletTendal()
{
    const qint64 idPallet = numeroDoPallet(m_estado.CodBarra);
    const QList<pallets::PalletBox> caixas = pallets::lerPallet(m_db, idPallet, m_ctx.idFamilia);
    if (!caixas.isEmpty())
        m_estacao.defineProduto(caixas.first().linha.codigoProduto);
    m_estacao.Edit3Exit();
    if (m_estado.formaEntrada != LeitorBalanca || !m_estado.CodBarra.startsWith(u'P'))
        return false;
    QList<pallets::PalletRow> &tabela = m_estacao.cdsPalletTendal();
    tabela.clear();
    if (caixas.isEmpty()) {
        m_estacao.mensagem(pallets::kMsgPalletNaoEncontrado, 20);
        if (leitorUsbManual())
            m_estado.erroUSB = true;
        m_estacao.somErro();
        m_estado.v_erro = true;
        return false;
    }
    // Leaves v_erro alone, so lerPallet carries on box by box. CodBarra must still hold the pallet
    // label at this point, because lerPalletSimples takes the pallet number from it again; only
    // the loop below overwrites it.
    if (!pallets::ehPalletTendal(caixas, pallets::caixasTendal(m_db, idPallet)))
        return false;
    for (const pallets::PalletBox &c : caixas) {
        m_estado.CodBarra = c.linha.codbarEtiqueta;
        // The first refused box ends the loop with Pesando off and confirmation disabled. Rows of
        // boxes accepted before it are already in the table, so the clearing after the loop is
        // needed.
        if (!mercadoDestinoDaCaixa(c.linha.codbarEtiqueta)) {
            m_estado.erroUSB = true;
            m_estado.Pesando = false;
            m_estacao.desabilitaConfirma();
            break;
        }
        tabela.append(c.linha);
        m_estacao.LiberarMemoria();
    }
    if (m_estado.v_erro)
        tabela.clear(); // nothing of a refused pallet waits for the scale
    else
        m_estado.Pesando = true;
    m_estacao.mostraPainelMensagem(!m_estado.v_erro);
    return !m_estado.v_erro;
}

// Works in two passes over the same boxes. The first, outside the transaction, sets products,
// checks destinations and gathers products outside the family; the second validates each box
// inside the transaction, and one statement then records the pallet.
void LabelReader::lerPalletSimples(qint64 ordemLembrada)
{
    const qint64 idPallet = numeroDoPallet(m_estado.CodBarra);
    const QList<pallets::PalletBox> caixas = pallets::lerPallet(m_db, idPallet, m_ctx.idFamilia);
    // Leaving here on an empty pallet also keeps the later calls to caixas.last() valid, and the
    // progress panel is not opened.
    if (caixas.isEmpty()) {
        recusaDespacho(pallets::msgPalletSemCaixas(idPallet), 16);
        return;
    }
    // The panel goes whatever way the reading ends.
    struct Progresso
    {
        LabelStation &estacao;
        ~Progresso() { estacao.escondeProgresso(); }
    } progresso{m_estacao};
    m_estacao.mostraProgresso(int(caixas.size()));

    QStringList foraDaFamilia;
    QString produtoAnterior;
    int posicao = 1;
    for (const pallets::PalletBox &c : caixas) {
        // The product is set again only when it differs from the previous box, so boxes with
        // products 10, 10, 20 set it twice, while 10, 20, 10 set it three times.
        if (c.linha.codigoProduto != produtoAnterior) {
            produtoAnterior = c.linha.codigoProduto;
            m_estacao.defineProduto(produtoAnterior);
            m_estacao.Edit3Exit();
        }
        // Neither value depends on the box, so this normally stops at the first one. After the
        // break v_erro carries the refusal onward: the second pass ends before its first box,
        // nothing is recorded and the transaction is rolled back.
        if (m_estado.formaEntrada != Leitor && m_estado.versaoControleEstoque == 2) {
            recusaDespacho(pallets::kMsgIgnorarPesagemPallet, 20);
            m_estado.v_erro = true;
            break;
        }
        // Each product code is listed once, however many boxes carry it: boxes with 30, 40 and 40
        // outside the family give "30, 40" in the message.
        if (!c.produtoDaFamilia && !foraDaFamilia.contains(c.linha.codigoProduto))
            foraDaFamilia << c.linha.codigoProduto;
        m_estado.CodBarra = c.linha.codbarEtiqueta;
        m_estacao.defineEtiqueta(c.linha.codbarEtiqueta);
        m_estado.id_lote_entrada = c.linha.idEtiqueta;
        // The result is not used here. A refusal leaves v_erro set, which the second pass tests
        // before each box, while this pass goes on and can still find products outside the family.
        mercadoDestinoDaCaixa(c.linha.codbarEtiqueta);
        m_estacao.posicionaProgresso(++posicao);
        m_estacao.LiberarMemoria();
    }
    // This refusal comes before the transaction is opened, so there is nothing to undo in the
    // database. The order selected before the label was read is selected again.
    if (!foraDaFamilia.isEmpty()) {
        recusaDespacho(pallets::msgProdutosForaDaFamilia(foraDaFamilia.join(QStringLiteral(", ")),
                                                         m_ctx.descFamilia),
                       27);
        m_estacao.selecionaOrdem(ordemLembrada);
        m_estado.ValidandoPallet = false;
        m_estacao.focaEtiqueta();
        return;
    }
    // Cleared ahead of the guard in lerPallet, so that ValidarEtiquetaCaixa runs in the second
    // pass with ValidandoPallet off and lendo_pallet on.
    m_estado.ValidandoPallet = false;
    m_estacao.posicionaProgresso(1);

    // Declared outside the try, so the flag is still on while the handlers below run and is
    // cleared only when the method ends, also when SilentAbort passes through.
    Flag lendo{m_estado.lendo_pallet};
    try {
        db::TransactionSettings ajustes;
        ajustes.lockTimeoutMs = station::lockTimeoutConfirmacaoMs();
        db::Transaction transacao(m_db, db::Transaction::stepMode(m_db), ajustes,
                                  station::kMsgTransacaoAberta);
        m_estado.lendo_pallet = true;
        posicao = 1;
        for (const pallets::PalletBox &c : caixas) {
            if (m_estado.v_erro)
                break;
            m_estado.CodBarra = c.linha.codbarEtiqueta;
            m_estacao.defineEtiqueta(c.linha.codbarEtiqueta);
            m_estado.id_lote_entrada = c.linha.idEtiqueta;
            if (!mercadoDestinoDaCaixa(c.linha.codbarEtiqueta))
                break;
            ValidarEtiquetaCaixa();
            if (m_estado.v_erro)
                break;
            // An accepted box leaves no code behind, so after a complete pass both CodBarra and
            // the label field are empty. A refused box leaves the loop earlier and its code stays.
            m_estado.CodBarra.clear();
            m_estacao.defineEtiqueta(QString());
            m_estacao.posicionaProgresso(++posicao);
            m_estacao.LiberarMemoria();
        }
        // A refused box undoes the pallet: the database is not asked to record it at all.
        if (!m_estado.v_erro) {
            db::Query q(m_db, pallets::sql::incluirRegistrosPallet());
            // The rows all come from one lookup by pallet number and the list is not empty, so the
            // last row serves to name the pallet.
            q.setParam(QStringLiteral("P_ID_PALLET"), caixas.last().linha.idPallet);
            q.setParam(QStringLiteral("P_ID_TABELA_PCP"), m_ctx.tabelaSelecionada);
            q.setParam(QStringLiteral("P_ID_TIPIFICACAO_GADO"), m_ctx.idTipificacao);
            q.setParam(QStringLiteral("P_ID_ESPECIE_GADO"), m_ctx.idEspecie);
            q.setParam(QStringLiteral("P_ID_QUALIDADE_CARCACA"), m_ctx.idQualidade);
            q.setParam(QStringLiteral("P_ID_ENDERECO"), m_ctx.idEndereco);
            q.setParam(QStringLiteral("P_NOME_TERMINAL"), m_ctx.nomeTerminal);
            q.setParam(QStringLiteral("P_TARA"), db::Value::grams(m_ctx.taraCarretilha));
            q.execSql();
        }
        m_estacao.escondeProgresso();
        m_estacao.AtualizaGrids();
        // Runs before the commit, so an exception thrown here skips the commit and ends in the
        // handlers below.
        if (!m_estado.v_erro)
            m_estacao.DesmontarPallet(caixas.last().linha.idPallet);
        if (!m_ctx.leitorSerial)
            m_estacao.habilitaEtiqueta();
        m_estacao.focaEtiqueta();
        if (m_estado.v_erro) {
            transacao.rollback();
            // The grids were already refreshed inside the transaction; after the rollback they are
            // refreshed again so that they show the state that remains.
            m_estacao.AtualizaGrids();
            m_estacao.LimpaDados();
        } else {
            transacao.commit();
        }
    } catch (const shared::SilentAbort &) {
        // Passed on before the general handler can see it, so it neither sets v_erro here nor
        // shows an error message.
        throw;
    } catch (const db::ForeignTransaction &e) {
        // Shows the exception's own message, without the cancellation text and grid refresh that
        // the general handler adds.
        m_estado.v_erro = true;
        m_estacao.erroProcesso(e.message());
    } catch (const std::exception &e) {
        m_estado.v_erro = true;
        m_estacao.erroProcesso(shared::mensagemLegivel(m_db, e) + u'\r' +
                               shared::translatedMessage(kMsgProcessoCancelado));
        m_estacao.AtualizaGrids();
    }
}

// A grouped lot ("OP" by plan table, "RP" by reception): its live lots in their order, loaded
// for the scale, which weighs the part it takes at the next confirmation.
bool LabelReader::alimentarPalletAgrupadoPorLote()
{
    const std::optional<pallets::GroupedLabel> etiqueta =
        pallets::lerEtiquetaAgrupada(m_estado.CodBarra);
    // A label that cannot be parsed gives an empty list without a query, so the block that opens
    // the first lot and reads etiqueta->idChave runs only when etiqueta has a value.
    const QList<pallets::PalletRow> linhas =
        etiqueta ? pallets::lerGrupo(m_db, *etiqueta, m_ctx.recepcaoRastreadaOrdem)
                 : QList<pallets::PalletRow>{};
    if (!linhas.isEmpty()) {
        abreLote(linhas.first().codbarEtiqueta);
        if (m_lote && !m_estado.ValidandoPallet) {
            db::Query q(m_db, pallets::sql::ordemDoGrupo());
            q.setParam(QStringLiteral("ID_TABELA_PCP"), etiqueta->idChave);
            q.setParam(QStringLiteral("SEQUENCIAL_PRODUTO"), m_lote->sequencialProduto);
            q.open();
            // A null order id leaves the selected order as it is.
            if (!q.field(QStringLiteral("ID_ORDEM_PRODUCAO")).isNull())
                m_estacao.selecionaOrdem(q.field(QStringLiteral("ID_ORDEM_PRODUCAO")).asInteger());
        }
        // After the order: choosing an order clears the entry.
        m_estacao.defineProduto(linhas.first().codigoProduto);
    }
    m_estacao.Edit3Exit();
    m_estacao.zeraTarasDoGrupo();
    // Returns false without a message or v_erro. By now the order and product of the group may
    // already be set, so in other entry modes the label still fills those in.
    if (!etiqueta || m_estado.formaEntrada != LeitorBalanca)
        return false;
    m_estado.vTipoEtqAgrupadaPorLote = etiqueta->tipo;
    QList<pallets::PalletRow> &tabela = m_estacao.cdsPalletAgrupadoPorLote();
    tabela.clear();
    // Returns false itself, so each check below can refuse and leave in one statement. The table
    // was cleared beforehand and stays empty after a refusal.
    const auto recusa = [this](const QString &texto) {
        m_estacao.mensagem(texto, 20);
        if (leitorUsbManual())
            m_estado.erroUSB = true;
        m_estacao.somErro();
        m_estado.v_erro = true;
        return false;
    };
    if (linhas.isEmpty())
        return recusa(pallets::kMsgPalletNaoEncontrado);
    // Only the first row is looked at, as the field is taken to hold the group's total; zero or
    // less means there is nothing to weigh.
    if (linhas.first().pesoTotal <= 0)
        return recusa(pallets::kMsgSemEtiquetasNaOp);
    tabela = linhas;
    m_estado.Pesando = true;
    return true;
}

} // namespace weighing::labelreading
