<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>AbstractContent</name>
    <message>
        <source>Drag with Left or Right mouse button.
 - Hold down SHIFT for free resize
 - Hold down COMMAND to scale only
 - Hold down ALT to rotate only
 - Double click to restore rotation.</source>
        <translation>Arraste com o botão esquerdo ou direito do rato.
 - Mantenha SHIFT premido para redimensionar livremente
 - Mantenha COMMAND premido para apenas redimensionar
 - Mantenha ALT premido para apenas rodar
 - Faça duplo clique para repor a rotação.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Trazer para a frente</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Recuar</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Enviar para trás</translation>
    </message>
</context>
<context>
    <name>Canvas</name>
    <message>
        <source>Delete content</source>
        <translation>Eliminar conteúdo</translation>
    </message>
    <message>
        <source>All the %1 selected content will be deleted, do you want to continue?</source>
        <translation>Todos os %1 conteúdos selecionados serão eliminados. Pretende continuar?</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Trazer para a frente</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Recuar</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Enviar para trás</translation>
    </message>
</context>
<context>
    <name>GIF2GIFEncoder</name>
    <message>
        <source>Converting %1</source>
        <translation>A converter %1</translation>
    </message>
    <message>
        <source>Compressing %1</source>
        <translation>A comprimir %1</translation>
    </message>
    <message>
        <source>The GIF file cannot be written:
%1</source>
        <translation>Não é possível gravar o ficheiro GIF:
%1</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Não é possível abrir o ficheiro atual. Está danificado ou não é suportado.</translation>
    </message>
</context>
<context>
    <name>GifAppliance</name>
    <message>
        <source>GIF Editor</source>
        <translation>Editor de GIF</translation>
    </message>
</context>
<context>
    <name>HomeScene</name>
    <message>
        <source>Photo to GIF</source>
        <translation>Foto para GIF</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>Vídeo para GIF</translation>
    </message>
    <message>
        <source>GIF Editor</source>
        <translation>Editor de GIF</translation>
    </message>
</context>
<context>
    <name>MPVGLWidget</name>
    <message>
        <source>The video preview cannot be shown.</source>
        <translation>Não é possível mostrar a pré-visualização do vídeo.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Ajuda online</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Perguntas frequentes do produto</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Contactar o apoio ao cliente</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>O idioma foi alterado. Reinicie a aplicação.</translation>
    </message>
</context>
<context>
    <name>NativeMainWindow</name>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Ajuda online</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Perguntas frequentes do produto</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Contactar o apoio ao cliente</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>O idioma foi alterado. Reinicie a aplicação.</translation>
    </message>
</context>
<context>
    <name>PhotoAppliance</name>
    <message>
        <source>Photo to GIF</source>
        <translation>Foto para GIF</translation>
    </message>
</context>
<context>
    <name>Photos2GIFEncoder</name>
    <message numerus="yes">
        <source>%n picture(s) could not be read and were left out of the GIF.</source>
        <translation>
            <numerusform>Não foi possível ler %n imagem(ns), que foi/foram excluída(s) do GIF.</numerusform>
            <numerusform>Não foi possível ler %n imagem(ns), que foi/foram excluída(s) do GIF.</numerusform>
        </translation>
    </message>
    <message>
        <source>Converting %1</source>
        <translation>A converter %1</translation>
    </message>
    <message>
        <source>Compressing %1</source>
        <translation>A comprimir %1</translation>
    </message>
    <message>
        <source>The GIF file cannot be written:
%1</source>
        <translation>Não é possível gravar o ficheiro GIF:
%1</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Não é possível abrir o ficheiro atual. Está danificado ou não é suportado.</translation>
    </message>
</context>
<context>
    <name>PictureContent</name>
    <message>
        <source>Picture</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation type="vanished">Trazer para a frente</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation type="vanished">Avançar</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation type="vanished">Recuar</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation type="vanished">Enviar para trás</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>Inverter horiz.</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>Inverter vert.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="vanished">Remover</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Abrir ficheiro</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar ficheiro</translation>
    </message>
</context>
<context>
    <name>RichTextEditorDialog</name>
    <message>
        <source>Edit Text</source>
        <translation>Editar texto</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Sublinhado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ScaffoldAppliance</name>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
</context>
<context>
    <name>SceneView</name>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
</context>
<context>
    <name>TextContent</name>
    <message>
        <source>Double click to edit...</source>
        <translation>Faça duplo clique para editar...</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation type="vanished">Trazer para a frente</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation type="vanished">Avançar</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation type="vanished">Recuar</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation type="vanished">Enviar para trás</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Editar texto</translation>
    </message>
    <message>
        <source>Edit Text Curve</source>
        <translation>Editar curva do texto</translation>
    </message>
    <message>
        <source>Remove Text Shape</source>
        <translation>Remover forma do texto</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="vanished">Remover</translation>
    </message>
</context>
<context>
    <name>Video2GifEncoder</name>
    <message>
        <source>Converting %1</source>
        <translation>A converter %1</translation>
    </message>
    <message>
        <source>Compressing %1</source>
        <translation>A comprimir %1</translation>
    </message>
    <message>
        <source>The GIF file cannot be written:
%1</source>
        <translation>Não é possível gravar o ficheiro GIF:
%1</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Não é possível abrir o ficheiro atual. Está danificado ou não é suportado.</translation>
    </message>
</context>
<context>
    <name>VideoAppliance</name>
    <message>
        <source>Video to GIF</source>
        <translation>Vídeo para GIF</translation>
    </message>
</context>
<context>
    <name>WindowShell</name>
    <message>
        <source>Help</source>
        <translation type="vanished">Ajuda</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation type="vanished">Ajuda online</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation type="vanished">Perguntas frequentes do produto</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation type="vanished">Contactar o apoio ao cliente</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation type="vanished">Acerca de</translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="vanished">Idioma</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation type="vanished">O idioma foi alterado. Reinicie a aplicação.</translation>
    </message>
</context>
<context>
    <name>Workflow</name>
    <message>
        <source>Leave</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Do you want to leave?</source>
        <translation>Pretende sair?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Tem a certeza de que pretende sair?</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Não é possível abrir o ficheiro atual. Está danificado ou não é suportado.</translation>
    </message>
</context>
</TS>
