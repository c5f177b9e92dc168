#include "comum/ProjetoNasJanelas.h"

#include "comum/MensagensRoteiro.h"
#include "comum/Tmpfs.h"
#include "controls/ui/BotaoImagem.h"
#include "geometry/ui/ESTGEOMET.h"
#include "model/ArquivoProjeto.h"
#include "model/TS_OBJ.h"
#include "outputs/ui/JanelaResultados.h"
#include "platform/DiretorioPrograma.h"
#include "settings/ui/CFG.h"
#include "shell/ui/MDIMAIN.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

void DiscoDeProjeto::SetUp()
{
    ProgramaEmMemoria::SetUp();
    programa = arquivo(QStringLiteral("disco"));
    disco = std::make_unique<Tmpfs>(programa, "4m");
    if (!disco->Montado())
        GTEST_SKIP() << "sem disco cheio de teste: " << disco->Erro().toStdString();
    DefineDiretorioPrograma(programa);
}

void DiscoDeProjeto::TearDown()
{
    ProgramaEmMemoria::TearDown();
    disco.reset();
}

QString arquivo(const QString& nome)
{
    return QDir(DiretorioPrograma()).filePath(nome);
}

Retrato Retrata()
{
    // At rest: the windows unloaded are gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Retrato r;
    MDIMAIN* m = Janela<MDIMAIN>();
    for (QMdiSubWindow* s : m->Area()->subWindowList()) {
        QWidget* j = s->widget();
        auto poe = [&](const QObject* c, const QString& valor) {
            if (c->objectName().isEmpty())
                return;
            const QVariant indice = c->property("Index");
            const QString nome = j->objectName() + QStringLiteral("/") + c->objectName()
                + (indice.isValid() ? QStringLiteral("(%1)").arg(indice.toInt()) : QString());
            r[nome.toStdString()] = valor.toStdString();
        };
        poe(j, m->FilhaMostrada(j) ? QStringLiteral("mostrada") : QStringLiteral("oculta"));
        for (const QLineEdit* c : j->findChildren<QLineEdit*>())
            poe(c, c->text());
        for (const QComboBox* c : j->findChildren<QComboBox*>()) {
            QStringList itens;
            for (int i = 0; i < c->count(); ++i)
                itens << c->itemText(i);
            poe(c, c->currentText() + QStringLiteral(" de ") + itens.join(u'|'));
        }
        for (const QPlainTextEdit* c : j->findChildren<QPlainTextEdit*>())
            poe(c, c->toPlainText());
        for (const QRadioButton* c : j->findChildren<QRadioButton*>())
            poe(c, c->isChecked() ? QStringLiteral("marcado") : QString());
        for (const QGroupBox* c : j->findChildren<QGroupBox*>())
            poe(c, c->title() + (c->isHidden() ? QStringLiteral(" (oculto)") : QString()));
        for (const QLabel* c : j->findChildren<QLabel*>())
            if (c->objectName().startsWith(QLatin1String("ts")))
                poe(c, c->text());
    }
    const QWidget* ativa = m->FilhaAtiva();
    r["ativa"] = ativa ? ativa->objectName().toStdString() : "";
    return r;
}

void Geometria(ESTGEOMET* g, const QString& codigo, bool degraus)
{
    g->tsGEOLVT->setText(QStringLiteral("1,6"));
    g->tsGEOLX->setText(QStringLiteral("1,2"));
    if (codigo[1] == u'5')
        g->tsGEOSL->setText(QStringLiteral("0,3"));
    emit g->ButtonObrigToCompl->Click();
    const int n = TS_OBJ::LancesComDados(codigo);
    // Plan lengths first: step data after them leave both in the project database.
    g->tsGEODEFGEO->setChecked(true);
    for (int k = 1; k <= n; ++k)
        g->tsGEODEFGEOLY[k]->setText(n == 1 ? QStringLiteral("3,6") : QStringLiteral("3"));
    if (degraus) {
        g->tsGEODEFDEG->setChecked(true);
        // Risers of 16 cm, ten in all: the rise typed.
        const int passos[][4] = {{10}, {5, 5}, {4, 3, 3}, {3, 3, 2, 2}};
        for (int k = 1; k <= n; ++k) {
            g->tsGEODEFDEGE[k]->setText(QStringLiteral("16"));
            g->tsGEODEFDEGS[k]->setText(QStringLiteral("28"));
            g->tsGEODEFDEGN[k]->setText(QString::number(passos[n - 1][k - 1]));
        }
    }
    emit g->ButtonComplToGeo->Click();
}

QList<QVariantList> LinhasDoArquivo(const QString& caminho, const QString& consulta)
{
    QList<QVariantList> linhas;
    {
        QSqlDatabase b = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("LinhasDoArquivo"));
        b.setDatabaseName(caminho);
        b.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlQuery q(b);
        if (b.open() && q.exec(consulta))
            while (q.next()) {
                QVariantList linha;
                for (int i = 0; i < q.record().count(); ++i)
                    linha << q.value(i);
                linhas << linha;
            }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("LinhasDoArquivo"));
    return linhas;
}

void SalvaComo(const QString& caminho)
{
    DialogoDoTeste().respostas.push_back(caminho);
    Janela<MDIMAIN>()->SAVEASPRJ->trigger();
}

std::string Diferencas(const Retrato& a, const Retrato& b)
{
    std::string d;
    for (const auto& [nome, valor] : a)
        if (auto i = b.find(nome); i == b.end() || i->second != valor)
            d += nome + ": \"" + valor + "\" -> \"" + (i == b.end() ? "(nada)" : i->second) + "\"\n";
    for (const auto& [nome, valor] : b)
        if (!a.count(nome))
            d += nome + ": (nada) -> \"" + valor + "\"\n";
    return d;
}

int PerguntasDeSalvar()
{
    int n = 0;
    for (const MensagensRoteiro::Caixa& c : Roteiro().caixas)
        if (c.pergunta && c.texto == QStringLiteral("Salvar as alterações do projeto?")) {
            EXPECT_EQ(c.titulo, QStringLiteral("Tessarindo"));
            EXPECT_EQ(c.icone, Mensagens::Icone::Exclamacao);
            ++n;
        }
    return n;
}

namespace {
// Of each question whose text runs from the start given to the end given, checked for its title, icon and Não as its
// default button, the text between the two.
QStringList entre(const QString& titulo, const QString& inicio, const QString& fim)
{
    QStringList meios;
    for (const MensagensRoteiro::Caixa& c : Roteiro().caixas) {
        const qsizetype i = c.texto.indexOf(fim);
        if (!c.pergunta || !c.texto.startsWith(inicio) || i < 0)
            continue;
        EXPECT_EQ(c.titulo, titulo);
        EXPECT_EQ(c.icone, Mensagens::Icone::Exclamacao);
        EXPECT_EQ(c.padrao, Mensagens::Nao);
        meios << c.texto.mid(inicio.size(), i - inicio.size());
    }
    return meios;
}
} // namespace

QStringList PerguntasSemSalvar()
{
    return entre(QStringLiteral("Tessarindo"),
        QStringLiteral("O projeto tem alterações que não foram salvas, mas não pode ser salvo agora: "),
        QStringLiteral(".") + QChar(13) + QStringLiteral("Continuar sem salvar?"));
}

QStringList PerguntasDePerder()
{
    const QString guarda = QStringLiteral(" guarda: ");
    QStringList listas;
    for (const QString& meio : entre(QStringLiteral("Salvar Projeto"),
             QStringLiteral("Desde que foi aberto ou salvo, o projeto descartou, ao fechar janelas pelo X, o que o "
                            "arquivo "),
             QStringLiteral(". Salvo agora, o arquivo deixa de guardar isso.")))
        listas << meio.mid(meio.lastIndexOf(guarda) + guarda.size());
    return listas;
}

void FechaPelaMoldura(QWidget* janela)
{
    auto* moldura = qobject_cast<QMdiSubWindow*>(janela->parentWidget());
    ASSERT_NE(moldura, nullptr);
    moldura->close();
}

void EscolheBitola(QComboBox* lista, int indice)
{
    ASSERT_GE(indice, 0);
    lista->setFocus();
    lista->setCurrentIndex(indice);
    emit lista->activated(indice);
}

QString Barras(const JanelaResultados* r, const QString& posicao)
{
    auto texto = [&](const char* lista) {
        const auto* l = r->findChild<QComboBox*>(QString::fromLatin1(lista) + posicao);
        return l ? l->currentText() : QStringLiteral("?");
    };
    return texto("tsRESARMNB") + QStringLiteral(" ø ") + texto("tsRESARMFI") + QStringLiteral(" c ")
        + texto("tsRESARMESP");
}
