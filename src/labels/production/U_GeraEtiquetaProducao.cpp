#include "labels/production/U_GeraEtiquetaProducao.h"

#include "db/DatabaseError.h"
#include "db/Query.h"
#include "forms/TF_MensagemPadrao.h"
#include "labels/SaidaImpressora.h"
#include "labels/production/ProductionLabel.h"
#include "shared/DataModuleLibrary.h"
#include "shared/SharedRoutines.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QUuid>
#include <libpq-fe.h>
#include <memory>
#include <mutex>

namespace labels {

namespace {

// Label threads not yet finished; counted on the screen's thread only.
int g_ativos = 0;
std::mutex g_observadorMutex;
std::function<void(const TGeraEtiquetaTesteira &)> g_observador;

// The pause after a printed label, so that the operator takes one box label before the next.
constexpr unsigned long kPausaEtiquetaMs = 800;

struct Mensagem
{
    QString texto;
    int tamanho = 20;
};

// What the database side of one label produced: its box number, its messages, and what goes
// to the printer.
struct Preparo
{
    QString numeroCaixa;
    QList<Mensagem> mensagens;
    bool abortar = false; // a missing or inactive layout ends the run
    bool validou = true;  // the label may go on (a box number was drawn)
    bool segundaViaMarcada = false;
    bool falhou = false;   // nothing to print: the label was not printed
    bool imprimir = false; // there is something for the printer
    enum class Saida { Zpl, Arquivo, Texto } saida = Saida::Zpl;
    QStringList textos; // ZPL labels; the Unicode text
    QStringList linhas; // the print file's lines
};

// What the screen's live connection logged in with: its user, its password (libpq's, as the host
// gave it or read it from its password file; never kept here) and its client certificate.
std::vector<std::pair<QByteArray, QByteArray>> login(const db::Database &tela)
{
    static const QSet<QByteArray> kept = {"user", "password", "sslcert", "sslkey", "sslpassword"};
    std::vector<std::pair<QByteArray, QByteArray>> out;
    if (!tela.handle())
        return out;
    PQconninfoOption *options = PQconninfo(tela.handle());
    for (PQconninfoOption *o = options; o && o->keyword; ++o)
        if (o->val && *o->val && kept.contains(QByteArray(o->keyword)))
            out.emplace_back(o->keyword, o->val);
    PQconninfoFree(options);
    return out;
}

QString textoErro(const std::exception &e)
{
    return QString::fromUtf8(e.what());
}

// The database side of label number `iteracao` of the request: box number, second-copy mark and
// the printer text. Messages are kept for the label thread to show in order.
Preparo preparar(db::Database &db, TEtiqueta &etq, int iteracao)
{
    Preparo p;
    const auto falha = [&](const QString &texto, int tamanho = 20) {
        p.mensagens.append({texto, tamanho});
        p.falhou = true;
    };
    if (etq.numeroCaixa.toUpper() != QStringLiteral("ISENTO") &&
        (etq.numeroCaixa.isEmpty() || iteracao > 1)) {
        try {
            etq.numeroCaixa = gerarNumeroCaixa(db, etq.idLinhaProducao, &etq.codigoFabricaCodBar);
        } catch (const std::exception &e) {
            // never a label without its box number
            p.mensagens.append({QCoreApplication::translate("labels::ProductionLabel",
                                                            "Erro ao gerar o número da caixa: ") +
                                    textoErro(e),
                                20});
            p.validou = false;
            p.falhou = true;
            return p;
        }
    }
    p.numeroCaixa = etq.numeroCaixa;
    if (!etq.imprimeTesteira)
        return p;
    if (etq.seta2ViaImpressa) {
        try {
            marcarSegundaVia(db, etq);
            p.segundaViaMarcada = true;
        } catch (const std::exception &e) {
            falha(textoErro(e));
            return p;
        }
    }
    LayoutProducao layout;
    try {
        layout = lerLayoutProducao(db, etq.idLayoutImpressao);
    } catch (const std::exception &e) {
        falha(textoErro(e));
        return p;
    }
    if (!layout.existe) {
        p.mensagens.append({mensagemLayoutInexistente(etq.idLayoutImpressao), 20});
        p.abortar = p.falhou = true;
        return p;
    }
    if (layout.novo) {
        try {
            const TParametrosEtiquetaList lista = parametrosProducao(db, etq, layout.sql);
            QStringList textos;
            imprimirLayoutEtiqueta(db, lista, etq.idLayoutImpressao,
                                   [&](const QString &t) { textos << t; });
            p.textos = textos;
            p.imprimir = true;
        } catch (const std::exception &e) {
            falha(textoErro(e));
        }
        return p;
    }
    if (!layout.ativo) {
        p.mensagens.append({mensagemLayoutInativo(etq.idLayoutImpressao), 20});
        p.abortar = p.falhou = true;
        return p;
    }
    try {
        const TParametrosEtiquetaList lista = parametrosProducao(db, etq, layout.sql);
        const SaidaExportacao saida = montarEtiquetaExportacao(db, layout, lista);
        if (saida.semLinhas) {
            falha(mensagemSemLinhas(etq.idLayoutImpressao, lista));
        } else if (saida.unicode) {
            p.saida = Preparo::Saida::Texto;
            p.textos = QStringList{saida.textoUnicode};
            p.imprimir = true;
        } else {
            p.saida = Preparo::Saida::Arquivo;
            p.linhas = saida.linhas;
            p.imprimir = true;
        }
        shared::MarcaUsoLayout(db, etq.idLayoutImpressao);
    } catch (const std::exception &e) {
        falha(mensagemErroLayout(layout, textoErro(e)), 9);
    }
    return p;
}

} // namespace

struct TGeraEtiquetaTesteira::Execucao
{
    std::unique_ptr<db::Database> propria; // the thread's own connection
    db::Database *tela = nullptr;          // the screen's, when the own one could not be opened
    quint64 bilhete = 0;
    QList<Preparo> preparados; // done on the screen's thread when the connection is the screen's
};

TGeraEtiquetaTesteira::TGeraEtiquetaTesteira(const TEtiqueta &etq)
    : etiqueta(etq), m_execucao(new Execucao)
{
}

TGeraEtiquetaTesteira::~TGeraEtiquetaTesteira()
{
    delete m_execucao;
}

void TGeraEtiquetaTesteira::run()
{
    travaEtiquetas().entrar(m_execucao->bilhete);
    struct Saida // the lock is released at the very end, also on failure
    {
        ~Saida() { travaEtiquetas().sair(); }
    } saida;
    FprocessoTerminado = false;
    TEtiqueta &etq = etiqueta;
    etq.iteracaoEtiquetas = 0;
    if (etq.qtdEtiquetas <= 0)
        etq.qtdEtiquetas = 1;

    // Shown on the screen's thread; this thread waits while the message is up.
    const auto mostrar = [this](const QString &texto, int tamanho) {
        mensagemSincronizada = texto;
        tamanhoFonteMsg = tamanho;
        disparaSomErro = true;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [&] {
                forms::MostraMensagemPadrao(mensagemSincronizada, tamanhoFonteMsg, disparaSomErro);
            },
            Qt::BlockingQueuedConnection);
    };
    // Runs a database step where the request's database work runs.
    const auto noBanco = [this](const std::function<void(db::Database &)> &passo) {
        if (m_execucao->propria) {
            passo(*m_execucao->propria);
            return;
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [&] { passo(*m_execucao->tela); },
            Qt::BlockingQueuedConnection);
    };

    bool concluiu = true;
    for (int i = 0; i < etq.qtdEtiquetas && !isInterruptionRequested(); ++i) {
        etq.iteracaoEtiquetas += 1;
        Preparo p = m_execucao->propria ? preparar(*m_execucao->propria, etq, etq.iteracaoEtiquetas)
                                        : m_execucao->preparados.value(i);
        etq.numeroCaixa = p.numeroCaixa.isEmpty() ? etq.numeroCaixa : p.numeroCaixa;
        validouEtq = p.validou;
        etq.retornoValidacaoTesteira = true;
        for (const Mensagem &m : std::as_const(p.mensagens))
            mostrar(m.texto, m.tamanho);
        if (p.abortar) {
            etq.retornoValidacaoTesteira = false;
            concluiu = false;
            break;
        }
        if (etq.imprimeTesteira && p.validou) {
            bool impresso = !p.falhou;
            if (p.imprimir) {
                const QString porta = etq.portaImpressora.trimmed();
                const QString rotulo = QString::number(etq.iteracaoEtiquetas) + u'/';
                try {
                    if (p.saida == Preparo::Saida::Arquivo) {
                        const QString arquivo = arquivoImpressao(
                            QDir::tempPath() + QStringLiteral("/KOLVA/"), p.numeroCaixa);
                        if (arquivo.isEmpty()) { // silent abort: the print is given up
                            impresso = false;
                            concluiu = false;
                        } else {
                            enviarUmaVez(etq.idRequisicao, rotulo + u'0', [&] {
                                QFile f(arquivo);
                                if (!f.open(QIODevice::WriteOnly | QIODevice::Text))
                                    throw std::runtime_error(
                                        QCoreApplication::translate(
                                            "labels::ProductionLabel",
                                            "Problemas ao acessar o arquivo de impressão \"%1\"!")
                                            .arg(arquivo)
                                            .toStdString());
                                for (const QString &linha : std::as_const(p.linhas))
                                    f.write(linha.toUtf8() + '\n');
                                f.close();
                                QStringList erros;
                                const bool erro = imprimirArquivo(
                                    arquivo, porta, [&](const QString &m) { erros << m; });
                                QFile::remove(arquivo);
                                if (erro || !erros.isEmpty())
                                    throw std::runtime_error(erros.join(u'\r').toStdString());
                            });
                        }
                    } else {
                        for (int j = 0; j < p.textos.size(); ++j)
                            enviarUmaVez(etq.idRequisicao, rotulo + QString::number(j),
                                         [&] { enviarParaImpressora(p.textos.at(j), porta); });
                    }
                } catch (const std::exception &e) {
                    impresso = false;
                    const QString texto = textoErro(e);
                    if (!texto.isEmpty())
                        mostrar(texto, 20);
                }
                Impressaodll = false;
            }
            etiquetaImpressa = impresso;
            if (!impresso && p.segundaViaMarcada) {
                try {
                    noBanco([&](db::Database &db) { desmarcarSegundaVia(db, p.numeroCaixa); });
                } catch (const std::exception &e) {
                    mostrar(textoErro(e), 20);
                }
            }
        }
        etq.retornoValidacaoTesteira = validouEtq;
        if (!validouEtq)
            etq.retornoValidacaoTesteira = false;
        else if (etiquetaImpressa || !etq.imprimeTesteira)
            QThread::msleep(kPausaEtiquetaMs);
        else
            etq.retornoValidacaoTesteira = false;
        if (!concluiu)
            break;
    }
    if (etq.retornoValidacaoTesteira)
        registroImpressao().esquecer(etq.idRequisicao); // the request printed: a new one may
    if (m_execucao->propria)
        m_execucao->propria->close();
    FprocessoTerminado = true;
    {
        std::lock_guard lock(g_observadorMutex);
        if (g_observador)
            g_observador(*this);
    }
    emit concluida(etq.retornoValidacaoTesteira);
}

TGeraEtiquetaTesteira *CriarEtq(const TEtiqueta &etq, db::Database &tela, bool etqInterna)
{
    Q_UNUSED(etqInterna); // internal labels are never asked for by this module's screens
    auto *t = new TGeraEtiquetaTesteira(etq);
    TEtiqueta &e = t->etiqueta;
    e.Q_ParametrosAdicionais = nullptr;
    e.atualizarQuantidadeEtiquetasInternasImpressas = false;
    e.etiquetaInterna = false;
    t->dataBaseNameThread =
        e.dataBaseName.trimmed().isEmpty() ? QStringLiteral("data_base") : e.dataBaseName.trimmed();
    if (e.idRequisicao.isEmpty())
        e.idRequisicao = QUuid::createUuid().toString(QUuid::WithoutBraces);

    // A session of its own for the same login on the same server, in the screen's company.
    auto propria = std::make_unique<db::Database>();
    try {
        const QVariant empresa = shared::EmpresaAtual(tela);
        propria->afterConnect = [empresa](db::Database &db) {
            db::Query(db, QStringLiteral("CALL KOLVA.SET_NLS_PARAMETERS()")).execSql();
            // Statements of every connection of the process take turns (db::processLock): a
            // label must never wait long on a row the screen holds while the screen waits on it.
            db::Query(db, QStringLiteral("SELECT set_config('lock_timeout', '2000', false)"))
                .execSql();
            if (!empresa.isNull()) {
                db::Query q(db, QStringLiteral("CALL KOLVA.PKG_KOLVA__SET_EMPRESA(:empresa)"));
                q.setParam(QStringLiteral("empresa"), db::Value::fromVariant(empresa));
                q.execSql();
            }
        };
        auto keywords = tela.serverKeywords();
        for (auto &kv : login(tela))
            keywords.push_back(std::move(kv));
        propria->open(keywords);
        t->m_execucao->propria = std::move(propria);
    } catch (const db::DatabaseError &) {
        // The login cannot open a second session (it cannot authenticate again, or its
        // connections are limited): the database work runs here, on the screen's thread and
        // its connection, and the thread only prints.
        t->m_conexao = TGeraEtiquetaTesteira::Conexao::DaTela;
        t->m_execucao->tela = &tela;
        TEtiqueta copia = e;
        const int quantidade = copia.qtdEtiquetas <= 0 ? 1 : copia.qtdEtiquetas;
        for (int i = 1; i <= quantidade; ++i) {
            Preparo p = preparar(tela, copia, i);
            t->m_execucao->preparados.append(p);
            if (p.abortar)
                break;
        }
    }
    t->m_execucao->bilhete = travaEtiquetas().bilhete();
    ++g_ativos;
    QObject::connect(
        t, &QThread::finished, QCoreApplication::instance(),
        [t] {
            t->wait();
            delete t;
            --g_ativos;
        },
        Qt::QueuedConnection);
    t->start();
    return t;
}

TGeraEtiquetaTesteira *CriarEtq(const TEtiqueta &etq, bool etqInterna)
{
    if (!shared::DataModule_Library)
        throw std::runtime_error(
            QCoreApplication::translate("labels::ProductionLabel",
                                        "O módulo não está conectado ao banco de dados.")
                .toStdString());
    return CriarEtq(etq, shared::DataModule_Library->Database1, etqInterna);
}

void aguardarEtiquetas()
{
    while (g_ativos > 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void observarEtiquetas(std::function<void(const TGeraEtiquetaTesteira &)> observador)
{
    std::lock_guard lock(g_observadorMutex);
    g_observador = std::move(observador);
}

} // namespace labels
