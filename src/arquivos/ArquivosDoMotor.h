#pragma once
#include <optional>
#include <string>

struct Identidade;

// The engine's own files, as its file layer knows them: the databases open through it, and the files the engine may
// remove.
namespace CamadaArquivos {

// What a file is to the databases open through the layer.
struct DoBanco {
    std::string banco; // the database's full path, as the engine names it
    const char* sufixo
        = nullptr; // "" for the database itself, its journal's, log's or index's; null for none of theirs

    // The database's journal, log or index.
    bool Vizinho() const { return sufixo && *sufixo; }
};

// What the file at the path, as the engine names it, is to the databases open through the layer: what lies beside each
// is its own.
DoBanco DeQuem(const char* caminho);

// A connection opened the database at the full path through the layer; one closed it. With its last connection the
// database's journal, log and index are no longer the engine's to remove.
void BancoAberto(const char* banco);
void BancoFechado(const char* banco);

// Keeps the file just opened at the whole path as one the engine may remove, with the folder that holds it, when that
// folder, reached again as the engine reaches it (CaminhosFixos.h), has it at its name still; else the engine may not
// remove what lies at the name.
void Registra(const char* caminho, const Identidade& arquivo);

// Removes the file at the whole path when it is one the engine may remove, from the folder it was found in, while the
// name there still holds it: the system's answer. None when not, and nothing removed. Either way the engine may not
// remove what lies at the name any more.
std::optional<int> RemoveProprio(const char* caminho);

} // namespace CamadaArquivos
