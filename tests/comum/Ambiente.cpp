#include "comum/Ambiente.h"

#include "comum/MensagensRoteiro.h"
#include "comum/PlataformaCADRoteiro.h"
#include "controls/NumberBox.h"
#include "model/ModuleVAR.h"
#include "platform/DiretorioPrograma.h"
#include "platform/ui/Janelas.h"
#include "settings/TS_Cfg.h"
#include "shell/ui/Ligacoes.h"
#include "shell/ui/MDIMAIN.h"
#include "shell/ui/frmSplash.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <memory>

namespace {
class Ambiente : public testing::EmptyTestEventListener {
    std::unique_ptr<QTemporaryDir> pasta;
    QLocale locale;

    void OnTestStart(const testing::TestInfo&) override
    {
        locale = QLocale();
        pasta = std::make_unique<QTemporaryDir>();
        DefineDiretorioPrograma(pasta->path());
        Mensagens::Instala(std::make_unique<MensagensRoteiro>());
        Sistema::Instala(std::make_unique<SistemaRoteiro>());
        PlataformaCAD::Instala(std::make_unique<PlataformaCADRoteiro>());
        AreaDeTrabalho::Instala(std::make_unique<AreaDeTrabalhoRoteiro>());
        DialogoArquivo::Instala(std::make_unique<DialogoArquivoRoteiro>());
        Ligacoes::Instala();
    }

    void OnTestEnd(const testing::TestInfo&) override
    {
        // The main window first: its unload shuts the program down in order.
        Descarrega<MDIMAIN>();
        Janelas::DescarregaTodas();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ModeloEscada = {};
        ParametrosCalculo = {};
        TS_Cfg::ConfiguracaoVigente.clear();
        frmSplash::MDIStartupPos = false;
        NumberBox::SeparadorSistema.clear();
        QLocale::setDefault(locale);
        DefineDiretorioPrograma(QString());
        pasta.reset();
    }
};
} // namespace

void InstalaAmbienteDeTestes()
{
    testing::UnitTest::GetInstance()->listeners().Append(new Ambiente);
}
