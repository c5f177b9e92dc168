#include "comum/Ambiente.h"
#include "comum/Avisos.h"
#include "comum/MensagensRoteiro.h"
#include "comum/Principal.h"
#include "comum/ProjetoNasJanelas.h"
#include "loads/ui/frmDataGrid.h"
#include "outputs/ui/JanelaResultados.h"
#include "shell/ui/MDIMAIN.h"
#include "shell/ui/StartUP.h"
#include "shell/ui/frmSplash.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <gtest/gtest.h>

namespace {

const char* const Concepcoes[] = {"000", "001", "002", "003", "010", "011", "012", "013", "020", "021", "030", "031",
    "032", "040", "041", "050", "051", "052", "100", "101", "102", "103", "110", "111", "112", "113", "120", "121",
    "130", "131", "132", "140", "141", "150", "151", "152"};

// Each concept calculated, its reasons shown for a refused spacing and taken away again, and the program closed:
// nothing on the console.
TEST_F(ArquivosDeProjeto, CalculoDeCadaConcepcaoNaoEscreveAviso)
{
    ComLocale l(LocaleVirgula());
    for (const char* c : Concepcoes) {
        SCOPED_TRACE(c);
        const AvisosGravados avisos;
        JanelaResultados* r = CalculaConcepcao(QString::fromLatin1(c));
        ASSERT_NE(r, nullptr);
        QComboBox* esp = r->findChild<QComboBox*>(QStringLiteral("tsRESARMESP11"));
        const QString calculado = esp->currentText();
        for (const QString& espacamento : {QStringLiteral("40"), calculado}) {
            Digita(esp, espacamento);
            QCoreApplication::processEvents();
        }
        FechaPrograma();
        EXPECT_TRUE(avisos.textos.isEmpty()) << avisos.textos.join(u'\n').toStdString();
    }
}

// A start, the settings confirmed before any project, a Save and an Open, the loads editor left open at the end:
// nothing on the console either.
TEST_F(ArquivosDeProjeto, PartidaAjustesArquivosEEditorDeCargasNaoEscrevemAviso)
{
    struct Caso {
        const char* nome;
        std::function<void()> caminho;
    };
    const Caso casos[] = {
        {"partida",
            [] {
                QTimer::singleShot(0, [] { Janela<frmSplash>()->Command1->click(); });
                StartUP::SubMain();
                QCoreApplication::processEvents();
            }},
        {"configurações confirmadas antes de um projeto", [] { ConfirmaAjustes({}); }},
        {"salvar e abrir",
            [] {
                ASSERT_NE(CalculaConcepcao(QStringLiteral("020")), nullptr);
                SalvaComo(arquivo(QStringLiteral("console.dts")));
                Abre(arquivo(QStringLiteral("console.dts")));
                ASSERT_TRUE(Criticas().isEmpty()) << Criticas().join(u'\n').toStdString();
            }},
        {"editor de cargas aberto ao fechar o programa",
            [] {
                const QString cargas = arquivo(QStringLiteral("Cargas.mdb"));
                ASSERT_TRUE(QFile::copy(QStringLiteral(DIRETORIO_CONSTRUIDO "/Cargas.mdb"), cargas));
                EntraNasCargas();
                frmDataGrid* e = Janela<frmDataGrid>();
                e->gsDatabaseName = cargas;
                e->gsRecordSource = QStringLiteral("Revestimento");
                ASSERT_TRUE(e->AbreTabela());
            }},
    };
    ComLocale l(LocaleVirgula());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const AvisosGravados avisos;
        c.caminho();
        FechaPrograma();
        EXPECT_TRUE(avisos.textos.isEmpty()) << avisos.textos.join(u'\n').toStdString();
    }
}

} // namespace
