<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>AbstractContent</name>
    <message>
        <source>Drag with Left or Right mouse button.
 - Hold down SHIFT for free resize
 - Hold down COMMAND to scale only
 - Hold down ALT to rotate only
 - Double click to restore rotation.</source>
        <translation>Sleep met de linker- of rechtermuisknop.
 - Houd SHIFT ingedrukt om vrij te schalen
 - Houd COMMAND ingedrukt om alleen te schalen
 - Houd ALT ingedrukt om alleen te draaien
 - Dubbelklik om de draaiing te herstellen.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Naar voorgrond</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Naar voren</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Naar achteren</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Naar achtergrond</translation>
    </message>
</context>
<context>
    <name>Canvas</name>
    <message>
        <source>Delete content</source>
        <translation>Inhoud verwijderen</translation>
    </message>
    <message>
        <source>All the %1 selected content will be deleted, do you want to continue?</source>
        <translation>Alle %1 geselecteerde elementen worden verwijderd. Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Naar voorgrond</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Naar voren</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Naar achteren</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Naar achtergrond</translation>
    </message>
</context>
<context>
    <name>GIF2GIFEncoder</name>
    <message>
        <source>Converting %1</source>
        <translation>%1 converteren</translation>
    </message>
    <message>
        <source>Compressing %1</source>
        <translation>%1 comprimeren</translation>
    </message>
    <message>
        <source>The GIF file cannot be written:
%1</source>
        <translation>Het GIF-bestand kan niet worden geschreven:
%1</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Het huidige bestand kan niet worden geopend. Het is beschadigd of wordt niet ondersteund.</translation>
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
        <translation>Foto naar GIF</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>Video naar GIF</translation>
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
        <translation>De videovoorvertoning kan niet worden weergegeven.</translation>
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
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Online-help</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Veelgestelde vragen</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Contact met klantenservice</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>De taal is gewijzigd. Start de toepassing opnieuw.</translation>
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
        <translation>Help</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Online-help</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Veelgestelde vragen</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Contact met klantenservice</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>De taal is gewijzigd. Start de toepassing opnieuw.</translation>
    </message>
</context>
<context>
    <name>PhotoAppliance</name>
    <message>
        <source>Photo to GIF</source>
        <translation>Foto naar GIF</translation>
    </message>
</context>
<context>
    <name>Photos2GIFEncoder</name>
    <message numerus="yes">
        <source>%n picture(s) could not be read and were left out of the GIF.</source>
        <translation>
            <numerusform>%n afbeelding(en) kon(den) niet worden gelezen en is/zijn weggelaten uit de GIF.</numerusform>
            <numerusform>%n afbeelding(en) kon(den) niet worden gelezen en is/zijn weggelaten uit de GIF.</numerusform>
        </translation>
    </message>
    <message>
        <source>Converting %1</source>
        <translation>%1 converteren</translation>
    </message>
    <message>
        <source>Compressing %1</source>
        <translation>%1 comprimeren</translation>
    </message>
    <message>
        <source>The GIF file cannot be written:
%1</source>
        <translation>Het GIF-bestand kan niet worden geschreven:
%1</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Het huidige bestand kan niet worden geopend. Het is beschadigd of wordt niet ondersteund.</translation>
    </message>
</context>
<context>
    <name>PictureContent</name>
    <message>
        <source>Picture</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation type="vanished">Naar voorgrond</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation type="vanished">Naar voren</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation type="vanished">Naar achteren</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation type="vanished">Naar achtergrond</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>Horizontaal spiegelen</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>Verticaal spiegelen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="vanished">Verwijderen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Bestand opslaan</translation>
    </message>
</context>
<context>
    <name>RichTextEditorDialog</name>
    <message>
        <source>Edit Text</source>
        <translation>Tekst bewerken</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Vet</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursief</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Onderstrepen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>ScaffoldAppliance</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>SceneView</name>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
</context>
<context>
    <name>TextContent</name>
    <message>
        <source>Double click to edit...</source>
        <translation>Dubbelklik om te bewerken...</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation type="vanished">Naar voorgrond</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation type="vanished">Naar voren</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation type="vanished">Naar achteren</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation type="vanished">Naar achtergrond</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Tekst bewerken</translation>
    </message>
    <message>
        <source>Edit Text Curve</source>
        <translation>Tekstcurve bewerken</translation>
    </message>
    <message>
        <source>Remove Text Shape</source>
        <translation>Tekstvorm verwijderen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="vanished">Verwijderen</translation>
    </message>
</context>
<context>
    <name>Video2GifEncoder</name>
    <message>
        <source>Converting %1</source>
        <translation>%1 converteren</translation>
    </message>
    <message>
        <source>Compressing %1</source>
        <translation>%1 comprimeren</translation>
    </message>
    <message>
        <source>The GIF file cannot be written:
%1</source>
        <translation>Het GIF-bestand kan niet worden geschreven:
%1</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Het huidige bestand kan niet worden geopend. Het is beschadigd of wordt niet ondersteund.</translation>
    </message>
</context>
<context>
    <name>VideoAppliance</name>
    <message>
        <source>Video to GIF</source>
        <translation>Video naar GIF</translation>
    </message>
</context>
<context>
    <name>WindowShell</name>
    <message>
        <source>Help</source>
        <translation type="vanished">Help</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation type="vanished">Online-help</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation type="vanished">Veelgestelde vragen</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation type="vanished">Contact met klantenservice</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation type="vanished">Over</translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="vanished">Taal</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation type="vanished">De taal is gewijzigd. Start de toepassing opnieuw.</translation>
    </message>
</context>
<context>
    <name>Workflow</name>
    <message>
        <source>Leave</source>
        <translation>Verlaten</translation>
    </message>
    <message>
        <source>Do you want to leave?</source>
        <translation>Wilt u de bewerking verlaten?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Weet u zeker dat u wilt afsluiten?</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Het huidige bestand kan niet worden geopend. Het is beschadigd of wordt niet ondersteund.</translation>
    </message>
</context>
</TS>
