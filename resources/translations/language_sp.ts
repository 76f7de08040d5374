<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AbstractContent</name>
    <message>
        <source>Drag with Left or Right mouse button.
 - Hold down SHIFT for free resize
 - Hold down COMMAND to scale only
 - Hold down ALT to rotate only
 - Double click to restore rotation.</source>
        <translation>Arrastre con el botón izquierdo o derecho del ratón.
 - Mantenga pulsada MAYÚS para cambiar el tamaño libremente
 - Mantenga pulsada COMANDO para solo escalar
 - Mantenga pulsada ALT para solo girar
 - Haga doble clic para restablecer el giro.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
</context>
<context>
    <name>CanvasAppliance</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>No se pudo cargar el archivo.</translation>
    </message>
</context>
<context>
    <name>GIF2GIFEncoder</name>
    <message>
        <source>Converting %1</source>
        <translation>Convirtiendo %1</translation>
    </message>
    <message>
        <source>Compressing %1</source>
        <translation>Comprimiendo %1</translation>
    </message>
    <message>
        <source>The GIF file cannot be written:
%1</source>
        <translation>No se puede escribir el archivo GIF:
%1</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>No se puede abrir el archivo actual. Está dañado o no es compatible.</translation>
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
        <translation>Foto a GIF</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>Vídeo a GIF</translation>
    </message>
    <message>
        <source>GIF Editor</source>
        <translation>Editor de GIF</translation>
    </message>
</context>
<context>
    <name>IQCanvasSizes</name>
    <message>
        <source>Fit into 160x160</source>
        <translation>Ajustar a 160x160</translation>
    </message>
    <message>
        <source>Fit into 320x320</source>
        <translation>Ajustar a 320x320</translation>
    </message>
    <message>
        <source>Fit into 640x640</source>
        <translation>Ajustar a 640x640</translation>
    </message>
    <message>
        <source>Fit into 800x800</source>
        <translation>Ajustar a 800x800</translation>
    </message>
    <message>
        <source>Fit into 1024x1024</source>
        <translation>Ajustar a 1024x1024</translation>
    </message>
    <message>
        <source>Fit into 1280x1280</source>
        <translation>Ajustar a 1280x1280</translation>
    </message>
    <message>
        <source>Fit into 1440x1440</source>
        <translation>Ajustar a 1440x1440</translation>
    </message>
    <message>
        <source>Fit into 1920x1920</source>
        <translation>Ajustar a 1920x1920</translation>
    </message>
    <message>
        <source>Square Photo (1080x1080 - 1:1)</source>
        <translation>Foto cuadrada (1080x1080 - 1:1)</translation>
    </message>
    <message>
        <source>Instagram Square</source>
        <translation>Instagram cuadrado</translation>
    </message>
    <message>
        <source>Portrait (1080x1350 - 4:5)</source>
        <translation>Vertical (1080x1350 - 4:5)</translation>
    </message>
    <message>
        <source>Instagram Portrait</source>
        <translation>Instagram vertical</translation>
    </message>
    <message>
        <source>Landscape (1080x566 - 1.91:1)</source>
        <translation>Horizontal (1080x566 - 1.91:1)</translation>
    </message>
    <message>
        <source>Instagram Landscape</source>
        <translation>Instagram horizontal</translation>
    </message>
    <message>
        <source>Stories (1080x1920 - 9:16)</source>
        <translation>Historias (1080x1920 - 9:16)</translation>
    </message>
    <message>
        <source>Instagram Stories</source>
        <translation>Historias de Instagram</translation>
    </message>
    <message>
        <source>HD (1080x1920 - 9:16)</source>
        <translation>HD (1080x1920 - 9:16)</translation>
    </message>
    <message>
        <source>Tiktok HD</source>
        <translation>Tiktok HD</translation>
    </message>
    <message>
        <source>General (720x1280 - 9:16)</source>
        <translation>General (720x1280 - 9:16)</translation>
    </message>
    <message>
        <source>Tiktok General</source>
        <translation>Tiktok general</translation>
    </message>
    <message>
        <source>Link/Post (1200x630 - 1.91:1)</source>
        <translation>Enlace/publicación (1200x630 - 1.91:1)</translation>
    </message>
    <message>
        <source>Facebook Post</source>
        <translation>Publicación de Facebook</translation>
    </message>
    <message>
        <source>Reel (1080x1350 - 4:5)</source>
        <translation>Reel (1080x1350 - 4:5)</translation>
    </message>
    <message>
        <source>Facebook Reel</source>
        <translation>Reel de Facebook</translation>
    </message>
    <message>
        <source>Post (1200x675 - 16:9)</source>
        <translation>Publicación (1200x675 - 16:9)</translation>
    </message>
    <message>
        <source>Twitter Post</source>
        <translation>Publicación de Twitter</translation>
    </message>
</context>
<context>
    <name>MPVGLWidget</name>
    <message>
        <source>The video preview cannot be shown.</source>
        <translation>No se puede mostrar la vista previa del vídeo.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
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
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Ayuda en línea</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Preguntas frecuentes del producto</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Contactar con atención al cliente</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>El idioma se ha cambiado correctamente. Reinicie la aplicación.</translation>
    </message>
</context>
<context>
    <name>NativeMainWindow</name>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Ayuda en línea</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Preguntas frecuentes del producto</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Contactar con atención al cliente</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>El idioma se ha cambiado correctamente. Reinicie la aplicación.</translation>
    </message>
</context>
<context>
    <name>PhotoAppliance</name>
    <message>
        <source>Photo to GIF</source>
        <translation>Foto a GIF</translation>
    </message>
</context>
<context>
    <name>Photos2GIFEncoder</name>
    <message numerus="yes">
        <source>%n picture(s) could not be read and were left out of the GIF.</source>
        <translation>
            <numerusform>No se pudo leer %n imagen(es), que se ha(n) omitido del GIF.</numerusform>
            <numerusform>No se pudo leer %n imagen(es), que se ha(n) omitido del GIF.</numerusform>
        </translation>
    </message>
    <message>
        <source>Converting %1</source>
        <translation>Convirtiendo %1</translation>
    </message>
    <message>
        <source>Compressing %1</source>
        <translation>Comprimiendo %1</translation>
    </message>
    <message>
        <source>The GIF file cannot be written:
%1</source>
        <translation>No se puede escribir el archivo GIF:
%1</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>No se puede abrir el archivo actual. Está dañado o no es compatible.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
</context>
<context>
    <name>ScaffoldAppliance</name>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
</context>
<context>
    <name>SceneView</name>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
</context>
<context>
    <name>Video2GifEncoder</name>
    <message>
        <source>Converting %1</source>
        <translation>Convirtiendo %1</translation>
    </message>
    <message>
        <source>Compressing %1</source>
        <translation>Comprimiendo %1</translation>
    </message>
    <message>
        <source>The GIF file cannot be written:
%1</source>
        <translation>No se puede escribir el archivo GIF:
%1</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>No se puede abrir el archivo actual. Está dañado o no es compatible.</translation>
    </message>
</context>
<context>
    <name>VideoAppliance</name>
    <message>
        <source>Video to GIF</source>
        <translation>Vídeo a GIF</translation>
    </message>
</context>
<context>
    <name>WindowShell</name>
    <message>
        <source>Help</source>
        <translation type="vanished">Ayuda</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation type="vanished">Ayuda en línea</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation type="vanished">Preguntas frecuentes del producto</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation type="vanished">Contactar con atención al cliente</translation>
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
        <translation type="vanished">El idioma se ha cambiado correctamente. Reinicie la aplicación.</translation>
    </message>
</context>
<context>
    <name>Workflow</name>
    <message>
        <source>Leave</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Do you want to leave?</source>
        <translation>¿Desea salir?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>¿Seguro que desea salir?</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>No se puede abrir el archivo actual. Está dañado o no es compatible.</translation>
    </message>
</context>
</TS>
