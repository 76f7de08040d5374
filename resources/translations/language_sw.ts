<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>AbstractContent</name>
    <message>
        <source>Drag with Left or Right mouse button.
 - Hold down SHIFT for free resize
 - Hold down COMMAND to scale only
 - Hold down ALT to rotate only
 - Double click to restore rotation.</source>
        <translation>Dra med vänster eller höger musknapp.
 - Håll ned SHIFT för att ändra storlek fritt
 - Håll ned COMMAND för att bara skala
 - Håll ned ALT för att bara rotera
 - Dubbelklicka för att återställa rotationen.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Lager</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Längst fram</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Flytta framåt</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Flytta bakåt</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Längst bak</translation>
    </message>
</context>
<context>
    <name>Canvas</name>
    <message>
        <source>Delete content</source>
        <translation>Ta bort innehåll</translation>
    </message>
    <message>
        <source>All the %1 selected content will be deleted, do you want to continue?</source>
        <translation>Alla %1 markerade objekt tas bort. Vill du fortsätta?</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Längst fram</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Flytta framåt</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Flytta bakåt</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Längst bak</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Det gick inte att läsa in filen.</translation>
    </message>
</context>
<context>
    <name>CanvasAppliance</name>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Det gick inte att läsa in filen.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>The last export to this file is still being finished. Please try again in a moment.</source>
        <translation>Den senaste exporten till den här filen håller fortfarande på att slutföras. Försök igen om en stund.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>The output size %1 x %2 is too large. Please choose a smaller size.</source>
        <translation>Utdatastorleken %1 x %2 är för stor. Välj en mindre storlek.</translation>
    </message>
</context>
<context>
    <name>ColorBorderWidget</name>
    <message>
        <source>Top</source>
        <translation>Överkant</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Nederkant</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Höger</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacitet</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Bredd</translation>
    </message>
</context>
<context>
    <name>ContentProperties</name>
    <message>
        <source>Stack</source>
        <translation>Ordning</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Längst fram</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Flytta framåt</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Flytta bakåt</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Längst bak</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Perspektiv</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacitet</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>Skuggfärg</translation>
    </message>
    <message>
        <source>Select shadow color</source>
        <translation>Välj skuggfärg</translation>
    </message>
</context>
<context>
    <name>FinetuneWidget</name>
    <message>
        <source>Saturation</source>
        <translation>Mättnad</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Ljusstyrka</translation>
    </message>
</context>
<context>
    <name>FrameWidget</name>
    <message>
        <source>Color</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>Select shape color</source>
        <translation>Välj formens färg</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacitet</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Marginal</translation>
    </message>
    <message>
        <source>No Shape</source>
        <translation>Ingen form</translation>
    </message>
</context>
<context>
    <name>GIF2GIFEncoder</name>
    <message>
        <source>Converting %1</source>
        <translation>Konverterar %1</translation>
    </message>
    <message>
        <source>Compressing %1</source>
        <translation>Komprimerar %1</translation>
    </message>
    <message>
        <source>The GIF file cannot be written:
%1</source>
        <translation>GIF-filen kan inte skrivas:
%1</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Filen kan inte öppnas. Den är skadad eller stöds inte.</translation>
    </message>
</context>
<context>
    <name>GifAppliance</name>
    <message>
        <source>GIF Editor</source>
        <translation>GIF-redigerare</translation>
    </message>
    <message>
        <source>GIF Adjustment</source>
        <translation>GIF-justering</translation>
    </message>
    <message>
        <source>GIF Size</source>
        <translation>GIF-storlek</translation>
    </message>
    <message>
        <source>GIF Settings</source>
        <translation>GIF-inställningar</translation>
    </message>
    <message>
        <source>Drag here to trim GIF</source>
        <translation>Dra här för att klippa GIF-filen</translation>
    </message>
    <message>
        <source>Fit in</source>
        <translation>Anpassa</translation>
    </message>
    <message>
        <source>Open GIF</source>
        <translation>Öppna GIF</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Filen kan inte öppnas. Den är skadad eller stöds inte.</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>En gång</translation>
    </message>
    <message>
        <source>0 (Infinite)</source>
        <translation type="vanished">0 (oändligt)</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Vänd vågrätt</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Vänd lodrätt</translation>
    </message>
    <message>
        <source>Rotate Canvas Together</source>
        <translation>Rotera arbetsytan samtidigt</translation>
    </message>
    <message>
        <source>Original GIF Size</source>
        <translation>Ursprunglig GIF-storlek</translation>
    </message>
    <message>
        <source>Fit into</source>
        <translation>Anpassa till</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Anpassad</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Avbryt</translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="vanished">Exportera</translation>
    </message>
</context>
<context>
    <name>GifApplianceElements</name>
    <message>
        <source>Home</source>
        <translation>Hem</translation>
    </message>
    <message>
        <source>Open GIF</source>
        <translation>Öppna GIF</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Klistermärke</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spegelvänd</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotera</translation>
    </message>
    <message>
        <source>Export GIF</source>
        <translation>Exportera GIF</translation>
    </message>
    <message>
        <source>Start Frame</source>
        <translation>Första bilden</translation>
    </message>
    <message>
        <source>End Frame</source>
        <translation>Sista bilden</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Scale Proportionally</source>
        <translation>Skala proportionellt</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Bakgrundsfärg</translation>
    </message>
    <message>
        <source>Select background color</source>
        <translation>Välj bakgrundsfärg</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Bildfrekvens</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Anpassad</translation>
    </message>
    <message>
        <source>Loop Count</source>
        <translation>Antal upprepningar</translation>
    </message>
    <message>
        <source>0 (Infinite)</source>
        <translation>0 (oändligt)</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Ordning</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Omvänd</translation>
    </message>
    <message>
        <source>This is the &apos;add content&apos; Box</source>
        <translation>Det här är rutan &quot;Lägg till innehåll&quot;</translation>
    </message>
    <message>
        <source>This is the right Box</source>
        <translation>Det här är den högra rutan</translation>
    </message>
</context>
<context>
    <name>GifExporterBase</name>
    <message>
        <source>The disk is full.</source>
        <translation>Disken är full.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Åtkomst nekad.</translation>
    </message>
    <message>
        <source>No such file or folder.</source>
        <translation>Filen eller mappen finns inte.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Inte tillräckligt med minne.</translation>
    </message>
    <message>
        <source>The name is a link that another user made in a shared folder: it is not followed, so that none of your files is replaced through it.</source>
        <translation>Namnet är en länk som en annan användare har skapat i en delad mapp: den följs inte, så att ingen av dina filer ersätts genom den.</translation>
    </message>
</context>
<context>
    <name>HomeScene</name>
    <message>
        <source>Photo to GIF</source>
        <translation>Foto till GIF</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>Video till GIF</translation>
    </message>
    <message>
        <source>GIF Editor</source>
        <translation>GIF-redigerare</translation>
    </message>
</context>
<context>
    <name>IQCanvasSizes</name>
    <message>
        <source>Fit into 160x160</source>
        <translation>Anpassa till 160x160</translation>
    </message>
    <message>
        <source>Fit into 320x320</source>
        <translation>Anpassa till 320x320</translation>
    </message>
    <message>
        <source>Fit into 640x640</source>
        <translation>Anpassa till 640x640</translation>
    </message>
    <message>
        <source>Fit into 800x800</source>
        <translation>Anpassa till 800x800</translation>
    </message>
    <message>
        <source>Fit into 1024x1024</source>
        <translation>Anpassa till 1024x1024</translation>
    </message>
    <message>
        <source>Fit into 1280x1280</source>
        <translation>Anpassa till 1280x1280</translation>
    </message>
    <message>
        <source>Fit into 1440x1440</source>
        <translation>Anpassa till 1440x1440</translation>
    </message>
    <message>
        <source>Fit into 1920x1920</source>
        <translation>Anpassa till 1920x1920</translation>
    </message>
    <message>
        <source>Square Photo (1080x1080 - 1:1)</source>
        <translation>Kvadratiskt foto (1080x1080 - 1:1)</translation>
    </message>
    <message>
        <source>Instagram Square</source>
        <translation>Instagram kvadratisk</translation>
    </message>
    <message>
        <source>Portrait (1080x1350 - 4:5)</source>
        <translation>Stående (1080x1350 - 4:5)</translation>
    </message>
    <message>
        <source>Instagram Portrait</source>
        <translation>Instagram stående</translation>
    </message>
    <message>
        <source>Landscape (1080x566 - 1.91:1)</source>
        <translation>Liggande (1080x566 - 1.91:1)</translation>
    </message>
    <message>
        <source>Instagram Landscape</source>
        <translation>Instagram liggande</translation>
    </message>
    <message>
        <source>Stories (1080x1920 - 9:16)</source>
        <translation>Berättelser (1080x1920 - 9:16)</translation>
    </message>
    <message>
        <source>Instagram Stories</source>
        <translation>Instagram-berättelser</translation>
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
        <translation>Allmän (720x1280 - 9:16)</translation>
    </message>
    <message>
        <source>Tiktok General</source>
        <translation>Tiktok allmän</translation>
    </message>
    <message>
        <source>Link/Post (1200x630 - 1.91:1)</source>
        <translation>Länk/inlägg (1200x630 - 1.91:1)</translation>
    </message>
    <message>
        <source>Facebook Post</source>
        <translation>Facebook-inlägg</translation>
    </message>
    <message>
        <source>Reel (1080x1350 - 4:5)</source>
        <translation>Reel (1080x1350 - 4:5)</translation>
    </message>
    <message>
        <source>Facebook Reel</source>
        <translation>Facebook-reel</translation>
    </message>
    <message>
        <source>Post (1200x675 - 16:9)</source>
        <translation>Inlägg (1200x675 - 16:9)</translation>
    </message>
    <message>
        <source>Twitter Post</source>
        <translation>Twitter-inlägg</translation>
    </message>
</context>
<context>
    <name>MPVGLWidget</name>
    <message>
        <source>The video preview cannot be shown.</source>
        <translation>Förhandsvisningen av videon kan inte visas.</translation>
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
        <translation>Minimera</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Onlinehjälp</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Vanliga frågor om produkten</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Kontakta kundtjänst</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>Språket har bytts. Starta om programmet.</translation>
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
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Onlinehjälp</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Vanliga frågor om produkten</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Kontakta kundtjänst</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>Språket har bytts. Starta om programmet.</translation>
    </message>
</context>
<context>
    <name>PhotoAppliance</name>
    <message>
        <source>Photo to GIF</source>
        <translation>Foto till GIF</translation>
    </message>
    <message>
        <source>Frame Adjustment</source>
        <translation>Bildjustering</translation>
    </message>
    <message>
        <source>GIF Size</source>
        <translation>GIF-storlek</translation>
    </message>
    <message>
        <source>GIF Settings</source>
        <translation>GIF-inställningar</translation>
    </message>
    <message>
        <source>Fit in</source>
        <translation>Anpassa</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importera</translation>
    </message>
    <message>
        <source>These pictures cannot be opened. They are either damaged or unsupported:</source>
        <translation>Dessa bilder kan inte öppnas. De är antingen skadade eller stöds inte:</translation>
    </message>
    <message>
        <source>Drag thumbnail to reorder</source>
        <translation>Dra miniatyren för att ändra ordningen</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Vänd vågrätt</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Vänd lodrätt</translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="vanished">Exportera</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Avbryt</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Anpassad</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Vanliga</translation>
    </message>
</context>
<context>
    <name>PhotoApplianceElements</name>
    <message>
        <source>Home</source>
        <translation>Hem</translation>
    </message>
    <message>
        <source>Add Frames</source>
        <translation>Lägg till bilder</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Klistermärke</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spegelvänd</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotera</translation>
    </message>
    <message>
        <source>Export GIF</source>
        <translation>Exportera GIF</translation>
    </message>
    <message>
        <source>Loop Count</source>
        <translation>Antal upprepningar</translation>
    </message>
    <message>
        <source>0 (Infinite)</source>
        <translation>0 (oändligt)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Scale Proportionally</source>
        <translation>Skala proportionellt</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Bakgrundsfärg</translation>
    </message>
    <message>
        <source>Select shadow color</source>
        <translation type="vanished">Välj skuggfärg</translation>
    </message>
    <message>
        <source>Duration (ms)</source>
        <translation>Varaktighet (ms)</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Anpassad</translation>
    </message>
    <message>
        <source>Select background color</source>
        <translation>Välj bakgrundsfärg</translation>
    </message>
</context>
<context>
    <name>PhotoFrameStrip</name>
    <message>
        <source>Import</source>
        <translation>Importera</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Don&apos;t show again.</source>
        <translation>Visa inte igen.</translation>
    </message>
    <message>
        <source>Do you want to remove this frame?</source>
        <translation>Vill du ta bort den här bilden?</translation>
    </message>
</context>
<context>
    <name>Photos2GIFEncoder</name>
    <message numerus="yes">
        <source>%n picture(s) could not be read and were left out of the GIF.</source>
        <translation>
            <numerusform>%n bild kunde inte läsas och utelämnades ur GIF-filen.</numerusform>
            <numerusform>%n bilder kunde inte läsas och utelämnades ur GIF-filen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Converting %1</source>
        <translation>Konverterar %1</translation>
    </message>
    <message>
        <source>Compressing %1</source>
        <translation>Komprimerar %1</translation>
    </message>
    <message>
        <source>The GIF file cannot be written:
%1</source>
        <translation>GIF-filen kan inte skrivas:
%1</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Filen kan inte öppnas. Den är skadad eller stöds inte.</translation>
    </message>
</context>
<context>
    <name>PictureContent</name>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Fine-tuning</source>
        <translation>Finjustering</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>Vänd vågrätt</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>Vänd lodrätt</translation>
    </message>
</context>
<context>
    <name>PictureProperties</name>
    <message>
        <source>Mirror</source>
        <translation>Spegelvänd</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Vänd vågrätt</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Vänd lodrätt</translation>
    </message>
</context>
<context>
    <name>QColorWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Färg:</translation>
    </message>
    <message>
        <source>R:</source>
        <translation>R:</translation>
    </message>
    <message>
        <source>G:</source>
        <translation>G:</translation>
    </message>
    <message>
        <source>B:</source>
        <translation>B:</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Öppna fil</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Spara fil</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videor</translation>
    </message>
    <message>
        <source>GIF files</source>
        <translation>GIF-filer</translation>
    </message>
</context>
<context>
    <name>RichTextEditorDialog</name>
    <message>
        <source>Edit Text</source>
        <translation>Redigera text</translation>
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
        <translation>Understruken</translation>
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
        <translation type="vanished">Hem</translation>
    </message>
</context>
<context>
    <name>SceneView</name>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
</context>
<context>
    <name>SelectionProperties</name>
    <message>
        <source>Selection</source>
        <translation>Markering</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>%1 pictures selected</source>
        <translation>%1 bilder markerade</translation>
    </message>
    <message>
        <source>%1 objects selected</source>
        <translation>%1 objekt markerade</translation>
    </message>
</context>
<context>
    <name>TextContent</name>
    <message>
        <source>Double click to edit...</source>
        <translation>Dubbelklicka för att redigera...</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Redigera text</translation>
    </message>
    <message>
        <source>Edit Text Curve</source>
        <translation>Redigera textkurva</translation>
    </message>
    <message>
        <source>Remove Text Shape</source>
        <translation>Ta bort textform</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Kurva</translation>
    </message>
</context>
<context>
    <name>TextProperties</name>
    <message>
        <source>Edit </source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
</context>
<context>
    <name>Timeline::VideoTrimWidget</name>
    <message>
        <source>Begin Time</source>
        <translation>Starttid</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Sluttid</translation>
    </message>
</context>
<context>
    <name>Video2GifEncoder</name>
    <message>
        <source>Converting %1</source>
        <translation>Konverterar %1</translation>
    </message>
    <message>
        <source>Compressing %1</source>
        <translation>Komprimerar %1</translation>
    </message>
    <message>
        <source>The GIF file cannot be written:
%1</source>
        <translation>GIF-filen kan inte skrivas:
%1</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Filen kan inte öppnas. Den är skadad eller stöds inte.</translation>
    </message>
    <message>
        <source>The video ends early, at %1: the GIF holds %2 to %1 instead of %2 to %3.</source>
        <translation>Videon tar slut i förtid, vid %1: GIF-filen innehåller %2 till %1 i stället för %2 till %3.</translation>
    </message>
</context>
<context>
    <name>VideoAppliance</name>
    <message>
        <source>Video to GIF</source>
        <translation>Video till GIF</translation>
    </message>
    <message>
        <source>Video Adjustment</source>
        <translation>Videojustering</translation>
    </message>
    <message>
        <source>GIF Size</source>
        <translation>GIF-storlek</translation>
    </message>
    <message>
        <source>GIF Settings</source>
        <translation>GIF-inställningar</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Vänd vågrätt</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Vänd lodrätt</translation>
    </message>
    <message>
        <source>The video preview cannot be shown.</source>
        <translation>Förhandsvisningen av videon kan inte visas.</translation>
    </message>
    <message>
        <source>Drag here to trim video</source>
        <translation>Dra här för att klippa videon</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Filen kan inte öppnas. Den är skadad eller stöds inte.</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Mättnad</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Ljusstyrka</translation>
    </message>
    <message>
        <source>Original Video Size</source>
        <translation>Ursprunglig videostorlek</translation>
    </message>
    <message>
        <source>Fit into</source>
        <translation>Anpassa till</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Anpassad</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>This video ends early: its pictures stop at %1, although the file gives its length as %2.</source>
        <translation>Den här videon tar slut i förtid: bilderna slutar vid %1, fast filen anger längden %2.</translation>
    </message>
    <message>
        <source>The file may be damaged or incompletely copied. Only the part up to %1 can be made into a GIF.</source>
        <translation>Filen kan vara skadad eller ofullständigt kopierad. Bara delen fram till %1 kan bli en GIF.</translation>
    </message>
</context>
<context>
    <name>VideoApplianceElements</name>
    <message>
        <source>Home</source>
        <translation>Hem</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Öppna video</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Klistermärke</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spegelvänd</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotera</translation>
    </message>
    <message>
        <source>Export GIF</source>
        <translation>Exportera GIF</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Scale Proportionally</source>
        <translation>Skala proportionellt</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Bakgrundsfärg</translation>
    </message>
    <message>
        <source>Select background color</source>
        <translation>Välj bakgrundsfärg</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Bildfrekvens</translation>
    </message>
    <message>
        <source>Loop Count</source>
        <translation>Antal upprepningar</translation>
    </message>
    <message>
        <source>0 (Infinite)</source>
        <translation>0 (oändligt)</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Ordning</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Omvänd</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Starttid</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Sluttid</translation>
    </message>
</context>
<context>
    <name>WindowShell</name>
    <message>
        <source>Help</source>
        <translation type="vanished">Hjälp</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation type="vanished">Onlinehjälp</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation type="vanished">Vanliga frågor om produkten</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation type="vanished">Kontakta kundtjänst</translation>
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
        <translation type="vanished">Språket har bytts. Starta om programmet.</translation>
    </message>
</context>
<context>
    <name>Workflow</name>
    <message>
        <source>Leave</source>
        <translation>Lämna</translation>
    </message>
    <message>
        <source>Do you want to leave?</source>
        <translation>Vill du lämna redigeringen?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Vill du verkligen avsluta?</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Filen kan inte öppnas. Den är skadad eller stöds inte.</translation>
    </message>
</context>
</TS>
