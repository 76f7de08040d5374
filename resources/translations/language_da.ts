<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en">
<context>
    <name>AbstractContent</name>
    <message>
        <source>Drag with Left or Right mouse button.
 - Hold down SHIFT for free resize
 - Hold down COMMAND to scale only
 - Hold down ALT to rotate only
 - Double click to restore rotation.</source>
        <translation>Træk med venstre eller højre museknap.
 - Hold SHIFT nede for frit at ændre størrelse
 - Hold COMMAND nede for kun at skalere
 - Hold ALT nede for kun at rotere
 - Dobbeltklik for at nulstille rotationen.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Forrest</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Flyt frem</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Flyt tilbage</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Bagerst</translation>
    </message>
</context>
<context>
    <name>Canvas</name>
    <message>
        <source>Delete content</source>
        <translation>Slet indhold</translation>
    </message>
    <message>
        <source>All the %1 selected content will be deleted, do you want to continue?</source>
        <translation>Alle %1 markerede elementer slettes. Vil du fortsætte?</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Forrest</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Flyt frem</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Flyt tilbage</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Bagerst</translation>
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
        <translation>Den aktuelle fil kan ikke åbnes. Den er enten beskadiget eller understøttes ikke.</translation>
    </message>
</context>
<context>
    <name>GifAppliance</name>
    <message>
        <source>GIF Editor</source>
        <translation>GIF-editor</translation>
    </message>
</context>
<context>
    <name>HomeScene</name>
    <message>
        <source>Photo to GIF</source>
        <translation>Foto til GIF</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>Video til GIF</translation>
    </message>
    <message>
        <source>GIF Editor</source>
        <translation>GIF-editor</translation>
    </message>
</context>
<context>
    <name>MPVGLWidget</name>
    <message>
        <source>The video preview cannot be shown.</source>
        <translation>Videoeksemplet kan ikke vises.</translation>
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
        <translation>Minimer</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Gendan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Onlinehjælp</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Ofte stillede spørgsmål</translation>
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
        <translation>Sproget er skiftet. Genstart programmet.</translation>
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
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Onlinehjælp</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Ofte stillede spørgsmål</translation>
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
        <translation>Sproget er skiftet. Genstart programmet.</translation>
    </message>
</context>
<context>
    <name>PhotoAppliance</name>
    <message>
        <source>Photo to GIF</source>
        <translation>Foto til GIF</translation>
    </message>
</context>
<context>
    <name>Photos2GIFEncoder</name>
    <message numerus="yes">
        <source>%n picture(s) could not be read and were left out of the GIF.</source>
        <translation>
            <numerusform>%n billede(r) kunne ikke læses og blev udeladt af GIF&apos;en.</numerusform>
            <numerusform>%n billede(r) kunne ikke læses og blev udeladt af GIF&apos;en.</numerusform>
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
        <translation>Den aktuelle fil kan ikke åbnes. Den er enten beskadiget eller understøttes ikke.</translation>
    </message>
</context>
<context>
    <name>PictureContent</name>
    <message>
        <source>Picture</source>
        <translation>Billede</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation type="vanished">Forrest</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation type="vanished">Flyt frem</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation type="vanished">Flyt tilbage</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation type="vanished">Bagerst</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>Vend vandret</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>Vend lodret</translation>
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
        <translation>Åbn fil</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Gem fil</translation>
    </message>
</context>
<context>
    <name>RichTextEditorDialog</name>
    <message>
        <source>Edit Text</source>
        <translation>Redigér tekst</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fed</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Understreget</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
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
        <translation>Indsæt</translation>
    </message>
</context>
<context>
    <name>TextContent</name>
    <message>
        <source>Double click to edit...</source>
        <translation>Dobbeltklik for at redigere...</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation type="vanished">Forrest</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation type="vanished">Flyt frem</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation type="vanished">Flyt tilbage</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation type="vanished">Bagerst</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Redigér tekst</translation>
    </message>
    <message>
        <source>Edit Text Curve</source>
        <translation>Redigér tekstkurve</translation>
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
        <translation>Den aktuelle fil kan ikke åbnes. Den er enten beskadiget eller understøttes ikke.</translation>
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
        <translation type="vanished">Hjælp</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation type="vanished">Onlinehjælp</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation type="vanished">Ofte stillede spørgsmål</translation>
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
        <translation type="vanished">Sprog</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation type="vanished">Sproget er skiftet. Genstart programmet.</translation>
    </message>
</context>
<context>
    <name>Workflow</name>
    <message>
        <source>Leave</source>
        <translation>Forlad</translation>
    </message>
    <message>
        <source>Do you want to leave?</source>
        <translation>Vil du forlade redigeringen?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Er du sikker på, at du vil afslutte?</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Den aktuelle fil kan ikke åbnes. Den er enten beskadiget eller understøttes ikke.</translation>
    </message>
</context>
</TS>
