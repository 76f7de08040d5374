<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb" sourcelanguage="en">
<context>
    <name>AbstractContent</name>
    <message>
        <source>Drag with Left or Right mouse button.
 - Hold down SHIFT for free resize
 - Hold down COMMAND to scale only
 - Hold down ALT to rotate only
 - Double click to restore rotation.</source>
        <translation>Dra med venstre eller høyre museknapp.
 - Hold SHIFT nede for fri endring av størrelse
 - Hold COMMAND nede for bare å skalere
 - Hold ALT nede for bare å rotere
 - Dobbeltklikk for å tilbakestille rotasjonen.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Fremst</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Flytt fram</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Flytt bak</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Bakerst</translation>
    </message>
</context>
<context>
    <name>Canvas</name>
    <message>
        <source>Delete content</source>
        <translation>Slett innhold</translation>
    </message>
    <message>
        <source>All the %1 selected content will be deleted, do you want to continue?</source>
        <translation>Alle de %1 merkede elementene blir slettet. Vil du fortsette?</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Fremst</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Flytt fram</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Flytt bak</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Bakerst</translation>
    </message>
</context>
<context>
    <name>GIF2GIFEncoder</name>
    <message>
        <source>Converting %1</source>
        <translation>Konverterer %1</translation>
    </message>
    <message>
        <source>Compressing %1</source>
        <translation>Komprimerer %1</translation>
    </message>
    <message>
        <source>The GIF file cannot be written:
%1</source>
        <translation>GIF-filen kan ikke skrives:
%1</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Filen kan ikke åpnes. Den er enten skadet eller støttes ikke.</translation>
    </message>
</context>
<context>
    <name>GifAppliance</name>
    <message>
        <source>GIF Editor</source>
        <translation>GIF-redigering</translation>
    </message>
</context>
<context>
    <name>HomeScene</name>
    <message>
        <source>Photo to GIF</source>
        <translation>Bilde til GIF</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>Video til GIF</translation>
    </message>
    <message>
        <source>GIF Editor</source>
        <translation>GIF-redigering</translation>
    </message>
</context>
<context>
    <name>MPVGLWidget</name>
    <message>
        <source>The video preview cannot be shown.</source>
        <translation>Forhåndsvisningen av videoen kan ikke vises.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Menu</source>
        <translation>Meny</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimer</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Gjenopprett</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Nettbasert hjelp</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Ofte stilte spørsmål</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Kontakt kundeservice</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>Språket er byttet. Start programmet på nytt.</translation>
    </message>
</context>
<context>
    <name>NativeMainWindow</name>
    <message>
        <source>Menu</source>
        <translation>Meny</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Nettbasert hjelp</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Ofte stilte spørsmål</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Kontakt kundeservice</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>Språket er byttet. Start programmet på nytt.</translation>
    </message>
</context>
<context>
    <name>PhotoAppliance</name>
    <message>
        <source>Photo to GIF</source>
        <translation>Bilde til GIF</translation>
    </message>
</context>
<context>
    <name>Photos2GIFEncoder</name>
    <message numerus="yes">
        <source>%n picture(s) could not be read and were left out of the GIF.</source>
        <translation>
            <numerusform>%n bilde(r) kunne ikke leses og ble utelatt fra GIF-en.</numerusform>
            <numerusform>%n bilde(r) kunne ikke leses og ble utelatt fra GIF-en.</numerusform>
        </translation>
    </message>
    <message>
        <source>Converting %1</source>
        <translation>Konverterer %1</translation>
    </message>
    <message>
        <source>Compressing %1</source>
        <translation>Komprimerer %1</translation>
    </message>
    <message>
        <source>The GIF file cannot be written:
%1</source>
        <translation>GIF-filen kan ikke skrives:
%1</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Filen kan ikke åpnes. Den er enten skadet eller støttes ikke.</translation>
    </message>
</context>
<context>
    <name>PictureContent</name>
    <message>
        <source>Picture</source>
        <translation>Bilde</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation type="vanished">Fremst</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation type="vanished">Flytt fram</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation type="vanished">Flytt bak</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation type="vanished">Bakerst</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>Vend vannrett</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>Vend loddrett</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="vanished">Fjern</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Åpne fil</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Lagre fil</translation>
    </message>
</context>
<context>
    <name>RichTextEditorDialog</name>
    <message>
        <source>Edit Text</source>
        <translation>Rediger tekst</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fet</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Understreking</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>ScaffoldAppliance</name>
    <message>
        <source>Home</source>
        <translation>Hjem</translation>
    </message>
</context>
<context>
    <name>SceneView</name>
    <message>
        <source>Paste</source>
        <translation>Lim inn</translation>
    </message>
</context>
<context>
    <name>TextContent</name>
    <message>
        <source>Double click to edit...</source>
        <translation>Dobbeltklikk for å redigere...</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation type="vanished">Fremst</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation type="vanished">Flytt fram</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation type="vanished">Flytt bak</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation type="vanished">Bakerst</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Rediger tekst</translation>
    </message>
    <message>
        <source>Edit Text Curve</source>
        <translation>Rediger tekstkurve</translation>
    </message>
    <message>
        <source>Remove Text Shape</source>
        <translation>Fjern tekstform</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="vanished">Fjern</translation>
    </message>
</context>
<context>
    <name>Video2GifEncoder</name>
    <message>
        <source>Converting %1</source>
        <translation>Konverterer %1</translation>
    </message>
    <message>
        <source>Compressing %1</source>
        <translation>Komprimerer %1</translation>
    </message>
    <message>
        <source>The GIF file cannot be written:
%1</source>
        <translation>GIF-filen kan ikke skrives:
%1</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Filen kan ikke åpnes. Den er enten skadet eller støttes ikke.</translation>
    </message>
</context>
<context>
    <name>VideoAppliance</name>
    <message>
        <source>Video to GIF</source>
        <translation>Video til GIF</translation>
    </message>
</context>
<context>
    <name>WindowShell</name>
    <message>
        <source>Help</source>
        <translation type="vanished">Hjelp</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation type="vanished">Nettbasert hjelp</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation type="vanished">Ofte stilte spørsmål</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation type="vanished">Kontakt kundeservice</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation type="vanished">Om</translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="vanished">Språk</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation type="vanished">Språket er byttet. Start programmet på nytt.</translation>
    </message>
</context>
<context>
    <name>Workflow</name>
    <message>
        <source>Leave</source>
        <translation>Forlat</translation>
    </message>
    <message>
        <source>Do you want to leave?</source>
        <translation>Vil du forlate redigeringen?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Er du sikker på at du vil avslutte?</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Filen kan ikke åpnes. Den er enten skadet eller støttes ikke.</translation>
    </message>
</context>
</TS>
