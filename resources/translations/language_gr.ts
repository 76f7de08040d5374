<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el" sourcelanguage="en">
<context>
    <name>AbstractContent</name>
    <message>
        <source>Drag with Left or Right mouse button.
 - Hold down SHIFT for free resize
 - Hold down COMMAND to scale only
 - Hold down ALT to rotate only
 - Double click to restore rotation.</source>
        <translation>Σύρετε με το αριστερό ή το δεξί κουμπί του ποντικιού.
 - Κρατήστε πατημένο το SHIFT για ελεύθερη αλλαγή μεγέθους
 - Κρατήστε πατημένο το COMMAND μόνο για κλιμάκωση
 - Κρατήστε πατημένο το ALT μόνο για περιστροφή
 - Κάντε διπλό κλικ για επαναφορά της περιστροφής.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Επίπεδο</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Σχήμα</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Στο προσκήνιο</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Μετακίνηση εμπρός</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Μετακίνηση πίσω</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Στο παρασκήνιο</translation>
    </message>
</context>
<context>
    <name>Canvas</name>
    <message>
        <source>Delete content</source>
        <translation>Διαγραφή περιεχομένου</translation>
    </message>
    <message>
        <source>All the %1 selected content will be deleted, do you want to continue?</source>
        <translation>Θα διαγραφούν και τα %1 επιλεγμένα στοιχεία. Θέλετε να συνεχίσετε;</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Στο προσκήνιο</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Μετακίνηση εμπρός</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Μετακίνηση πίσω</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Στο παρασκήνιο</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Η φόρτωση του αρχείου απέτυχε.</translation>
    </message>
</context>
<context>
    <name>CanvasAppliance</name>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Η φόρτωση του αρχείου απέτυχε.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <source>The last export to this file is still being finished. Please try again in a moment.</source>
        <translation>Η τελευταία εξαγωγή σε αυτό το αρχείο ολοκληρώνεται ακόμη. Δοκιμάστε ξανά σε λίγο.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>The output size %1 x %2 is too large. Please choose a smaller size.</source>
        <translation>Το μέγεθος εξόδου %1 x %2 είναι πολύ μεγάλο. Επιλέξτε μικρότερο μέγεθος.</translation>
    </message>
</context>
<context>
    <name>ColorBorderWidget</name>
    <message>
        <source>Top</source>
        <translation>Πάνω</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Κάτω</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Αριστερά</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Δεξιά</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Αδιαφάνεια</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Πλάτος</translation>
    </message>
</context>
<context>
    <name>ContentProperties</name>
    <message>
        <source>Stack</source>
        <translation>Στοίβαξη</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Στο προσκήνιο</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Μετακίνηση εμπρός</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Μετακίνηση πίσω</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Στο παρασκήνιο</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Προοπτική</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Αδιαφάνεια</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>Χρώμα σκιάς</translation>
    </message>
    <message>
        <source>Select shadow color</source>
        <translation>Επιλογή χρώματος σκιάς</translation>
    </message>
</context>
<context>
    <name>FinetuneWidget</name>
    <message>
        <source>Saturation</source>
        <translation>Κορεσμός</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Αντίθεση</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Φωτεινότητα</translation>
    </message>
</context>
<context>
    <name>FrameWidget</name>
    <message>
        <source>Color</source>
        <translation>Χρώμα</translation>
    </message>
    <message>
        <source>Select shape color</source>
        <translation>Επιλογή χρώματος σχήματος</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Αδιαφάνεια</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Περιθώριο</translation>
    </message>
    <message>
        <source>No Shape</source>
        <translation>Χωρίς σχήμα</translation>
    </message>
</context>
<context>
    <name>GIF2GIFEncoder</name>
    <message>
        <source>Converting %1</source>
        <translation>Μετατροπή %1</translation>
    </message>
    <message>
        <source>Compressing %1</source>
        <translation>Συμπίεση %1</translation>
    </message>
    <message>
        <source>The GIF file cannot be written:
%1</source>
        <translation>Δεν είναι δυνατή η εγγραφή του αρχείου GIF:
%1</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του τρέχοντος αρχείου. Είτε είναι κατεστραμμένο είτε δεν υποστηρίζεται.</translation>
    </message>
</context>
<context>
    <name>GifAppliance</name>
    <message>
        <source>GIF Editor</source>
        <translation>Επεξεργαστής GIF</translation>
    </message>
    <message>
        <source>GIF Adjustment</source>
        <translation>Προσαρμογή GIF</translation>
    </message>
    <message>
        <source>GIF Size</source>
        <translation>Μέγεθος GIF</translation>
    </message>
    <message>
        <source>GIF Settings</source>
        <translation>Ρυθμίσεις GIF</translation>
    </message>
    <message>
        <source>Drag here to trim GIF</source>
        <translation>Σύρετε εδώ για περικοπή του GIF</translation>
    </message>
    <message>
        <source>Fit in</source>
        <translation>Προσαρμογή</translation>
    </message>
    <message>
        <source>Open GIF</source>
        <translation>Άνοιγμα GIF</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του τρέχοντος αρχείου. Είτε είναι κατεστραμμένο είτε δεν υποστηρίζεται.</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Ποιότητα</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Μία φορά</translation>
    </message>
    <message>
        <source>0 (Infinite)</source>
        <translation type="vanished">0 (άπειρες)</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Οριζόντια αναστροφή</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Κατακόρυφη αναστροφή</translation>
    </message>
    <message>
        <source>Rotate Canvas Together</source>
        <translation>Περιστροφή και του καμβά</translation>
    </message>
    <message>
        <source>Original GIF Size</source>
        <translation>Αρχικό μέγεθος GIF</translation>
    </message>
    <message>
        <source>Fit into</source>
        <translation>Προσαρμογή σε</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Προσαρμογή</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Ακύρωση</translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="vanished">Εξαγωγή</translation>
    </message>
</context>
<context>
    <name>GifApplianceElements</name>
    <message>
        <source>Home</source>
        <translation>Αρχική</translation>
    </message>
    <message>
        <source>Open GIF</source>
        <translation>Άνοιγμα GIF</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Αυτοκόλλητο</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Κείμενο</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Κατοπτρισμός</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Περιστροφή</translation>
    </message>
    <message>
        <source>Export GIF</source>
        <translation>Εξαγωγή GIF</translation>
    </message>
    <message>
        <source>Start Frame</source>
        <translation>Αρχικό καρέ</translation>
    </message>
    <message>
        <source>End Frame</source>
        <translation>Τελικό καρέ</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Επιλογές</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <source>Scale Proportionally</source>
        <translation>Αναλογική κλιμάκωση</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Χρώμα φόντου</translation>
    </message>
    <message>
        <source>Select background color</source>
        <translation>Επιλογή χρώματος φόντου</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Ρυθμός καρέ</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Πρωτότυπο</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Προσαρμογή</translation>
    </message>
    <message>
        <source>Loop Count</source>
        <translation>Αριθμός επαναλήψεων</translation>
    </message>
    <message>
        <source>0 (Infinite)</source>
        <translation>0 (άπειρες)</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Σειρά</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Κανονική</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Αντίστροφη</translation>
    </message>
    <message>
        <source>This is the &apos;add content&apos; Box</source>
        <translation>Αυτό είναι το πλαίσιο «Προσθήκη περιεχομένου»</translation>
    </message>
    <message>
        <source>This is the right Box</source>
        <translation>Αυτό είναι το δεξί πλαίσιο</translation>
    </message>
</context>
<context>
    <name>GifExporterBase</name>
    <message>
        <source>The disk is full.</source>
        <translation>Ο δίσκος είναι γεμάτος.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Δεν επιτρέπεται η πρόσβαση.</translation>
    </message>
    <message>
        <source>No such file or folder.</source>
        <translation>Δεν υπάρχει τέτοιο αρχείο ή φάκελος.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Δεν υπάρχει αρκετή μνήμη.</translation>
    </message>
    <message>
        <source>The name is a link that another user made in a shared folder: it is not followed, so that none of your files is replaced through it.</source>
        <translation>Το όνομα είναι σύνδεσμος που δημιούργησε άλλος χρήστης σε κοινόχρηστο φάκελο: δεν ακολουθείται, ώστε να μην αντικατασταθεί μέσω αυτού κανένα από τα αρχεία σας.</translation>
    </message>
</context>
<context>
    <name>HomeScene</name>
    <message>
        <source>Photo to GIF</source>
        <translation>Φωτογραφία σε GIF</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>Βίντεο σε GIF</translation>
    </message>
    <message>
        <source>GIF Editor</source>
        <translation>Επεξεργαστής GIF</translation>
    </message>
</context>
<context>
    <name>IQCanvasSizes</name>
    <message>
        <source>Fit into 160x160</source>
        <translation>Προσαρμογή σε 160x160</translation>
    </message>
    <message>
        <source>Fit into 320x320</source>
        <translation>Προσαρμογή σε 320x320</translation>
    </message>
    <message>
        <source>Fit into 640x640</source>
        <translation>Προσαρμογή σε 640x640</translation>
    </message>
    <message>
        <source>Fit into 800x800</source>
        <translation>Προσαρμογή σε 800x800</translation>
    </message>
    <message>
        <source>Fit into 1024x1024</source>
        <translation>Προσαρμογή σε 1024x1024</translation>
    </message>
    <message>
        <source>Fit into 1280x1280</source>
        <translation>Προσαρμογή σε 1280x1280</translation>
    </message>
    <message>
        <source>Fit into 1440x1440</source>
        <translation>Προσαρμογή σε 1440x1440</translation>
    </message>
    <message>
        <source>Fit into 1920x1920</source>
        <translation>Προσαρμογή σε 1920x1920</translation>
    </message>
    <message>
        <source>Square Photo (1080x1080 - 1:1)</source>
        <translation>Τετράγωνη φωτογραφία (1080x1080 - 1:1)</translation>
    </message>
    <message>
        <source>Instagram Square</source>
        <translation>Instagram τετράγωνο</translation>
    </message>
    <message>
        <source>Portrait (1080x1350 - 4:5)</source>
        <translation>Κατακόρυφο (1080x1350 - 4:5)</translation>
    </message>
    <message>
        <source>Instagram Portrait</source>
        <translation>Instagram κατακόρυφο</translation>
    </message>
    <message>
        <source>Landscape (1080x566 - 1.91:1)</source>
        <translation>Οριζόντιο (1080x566 - 1.91:1)</translation>
    </message>
    <message>
        <source>Instagram Landscape</source>
        <translation>Instagram οριζόντιο</translation>
    </message>
    <message>
        <source>Stories (1080x1920 - 9:16)</source>
        <translation>Ιστορίες (1080x1920 - 9:16)</translation>
    </message>
    <message>
        <source>Instagram Stories</source>
        <translation>Ιστορίες Instagram</translation>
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
        <translation>Γενικό (720x1280 - 9:16)</translation>
    </message>
    <message>
        <source>Tiktok General</source>
        <translation>Tiktok γενικό</translation>
    </message>
    <message>
        <source>Link/Post (1200x630 - 1.91:1)</source>
        <translation>Σύνδεσμος/Ανάρτηση (1200x630 - 1.91:1)</translation>
    </message>
    <message>
        <source>Facebook Post</source>
        <translation>Ανάρτηση Facebook</translation>
    </message>
    <message>
        <source>Reel (1080x1350 - 4:5)</source>
        <translation>Reel (1080x1350 - 4:5)</translation>
    </message>
    <message>
        <source>Facebook Reel</source>
        <translation>Facebook Reel</translation>
    </message>
    <message>
        <source>Post (1200x675 - 16:9)</source>
        <translation>Ανάρτηση (1200x675 - 16:9)</translation>
    </message>
    <message>
        <source>Twitter Post</source>
        <translation>Ανάρτηση Twitter</translation>
    </message>
</context>
<context>
    <name>MPVGLWidget</name>
    <message>
        <source>The video preview cannot be shown.</source>
        <translation>Δεν είναι δυνατή η εμφάνιση της προεπισκόπησης του βίντεο.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Menu</source>
        <translation>Μενού</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Ελαχιστοποίηση</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Ηλεκτρονική βοήθεια</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Συχνές ερωτήσεις για το προϊόν</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Επικοινωνία με την εξυπηρέτηση πελατών</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Σχετικά</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>Η γλώσσα άλλαξε με επιτυχία. Επανεκκινήστε την εφαρμογή.</translation>
    </message>
</context>
<context>
    <name>NativeMainWindow</name>
    <message>
        <source>Menu</source>
        <translation>Μενού</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Ηλεκτρονική βοήθεια</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Συχνές ερωτήσεις για το προϊόν</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Επικοινωνία με την εξυπηρέτηση πελατών</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Σχετικά</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>Η γλώσσα άλλαξε με επιτυχία. Επανεκκινήστε την εφαρμογή.</translation>
    </message>
</context>
<context>
    <name>PhotoAppliance</name>
    <message>
        <source>Photo to GIF</source>
        <translation>Φωτογραφία σε GIF</translation>
    </message>
    <message>
        <source>Frame Adjustment</source>
        <translation>Προσαρμογή καρέ</translation>
    </message>
    <message>
        <source>GIF Size</source>
        <translation>Μέγεθος GIF</translation>
    </message>
    <message>
        <source>GIF Settings</source>
        <translation>Ρυθμίσεις GIF</translation>
    </message>
    <message>
        <source>Fit in</source>
        <translation>Προσαρμογή</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Εισαγωγή</translation>
    </message>
    <message>
        <source>These pictures cannot be opened. They are either damaged or unsupported:</source>
        <translation>Δεν είναι δυνατό το άνοιγμα αυτών των εικόνων. Είτε είναι κατεστραμμένες είτε δεν υποστηρίζονται:</translation>
    </message>
    <message>
        <source>Drag thumbnail to reorder</source>
        <translation>Σύρετε τη μικρογραφία για αλλαγή της σειράς</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Οριζόντια αναστροφή</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Κατακόρυφη αναστροφή</translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="vanished">Εξαγωγή</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Ακύρωση</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Ποιότητα</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Προσαρμογή</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Συνήθη</translation>
    </message>
</context>
<context>
    <name>PhotoApplianceElements</name>
    <message>
        <source>Home</source>
        <translation>Αρχική</translation>
    </message>
    <message>
        <source>Add Frames</source>
        <translation>Προσθήκη καρέ</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Αυτοκόλλητο</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Κείμενο</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Κατοπτρισμός</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Περιστροφή</translation>
    </message>
    <message>
        <source>Export GIF</source>
        <translation>Εξαγωγή GIF</translation>
    </message>
    <message>
        <source>Loop Count</source>
        <translation>Αριθμός επαναλήψεων</translation>
    </message>
    <message>
        <source>0 (Infinite)</source>
        <translation>0 (άπειρες)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Επιλογές</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Scale Proportionally</source>
        <translation>Αναλογική κλιμάκωση</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Χρώμα φόντου</translation>
    </message>
    <message>
        <source>Select shadow color</source>
        <translation type="vanished">Επιλογή χρώματος σκιάς</translation>
    </message>
    <message>
        <source>Duration (ms)</source>
        <translation>Διάρκεια (ms)</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Πρωτότυπο</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Προσαρμογή</translation>
    </message>
    <message>
        <source>Select background color</source>
        <translation>Επιλογή χρώματος φόντου</translation>
    </message>
</context>
<context>
    <name>PhotoFrameStrip</name>
    <message>
        <source>Import</source>
        <translation>Εισαγωγή</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>Don&apos;t show again.</source>
        <translation>Να μην εμφανιστεί ξανά.</translation>
    </message>
    <message>
        <source>Do you want to remove this frame?</source>
        <translation>Θέλετε να αφαιρέσετε αυτό το καρέ;</translation>
    </message>
</context>
<context>
    <name>Photos2GIFEncoder</name>
    <message numerus="yes">
        <source>%n picture(s) could not be read and were left out of the GIF.</source>
        <translation>
            <numerusform>Δεν ήταν δυνατή η ανάγνωση %n εικόνας, η οποία παραλείφθηκε από το GIF.</numerusform>
            <numerusform>Δεν ήταν δυνατή η ανάγνωση %n εικόνων, οι οποίες παραλείφθηκαν από το GIF.</numerusform>
        </translation>
    </message>
    <message>
        <source>Converting %1</source>
        <translation>Μετατροπή %1</translation>
    </message>
    <message>
        <source>Compressing %1</source>
        <translation>Συμπίεση %1</translation>
    </message>
    <message>
        <source>The GIF file cannot be written:
%1</source>
        <translation>Δεν είναι δυνατή η εγγραφή του αρχείου GIF:
%1</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του τρέχοντος αρχείου. Είτε είναι κατεστραμμένο είτε δεν υποστηρίζεται.</translation>
    </message>
</context>
<context>
    <name>PictureContent</name>
    <message>
        <source>Picture</source>
        <translation>Εικόνα</translation>
    </message>
    <message>
        <source>Fine-tuning</source>
        <translation>Λεπτομερής ρύθμιση</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>Οριζόντια αναστροφή</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>Κατακόρυφη αναστροφή</translation>
    </message>
</context>
<context>
    <name>PictureProperties</name>
    <message>
        <source>Mirror</source>
        <translation>Κατοπτρισμός</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Οριζόντια αναστροφή</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Κατακόρυφη αναστροφή</translation>
    </message>
</context>
<context>
    <name>QColorWidget</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Χρώμα:</translation>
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
        <translation>Άνοιγμα αρχείου</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Αποθήκευση αρχείου</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Εικόνες</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Βίντεο</translation>
    </message>
    <message>
        <source>GIF files</source>
        <translation>Αρχεία GIF</translation>
    </message>
</context>
<context>
    <name>RichTextEditorDialog</name>
    <message>
        <source>Edit Text</source>
        <translation>Επεξεργασία κειμένου</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Έντονα</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Πλάγια</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Υπογράμμιση</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
</context>
<context>
    <name>ScaffoldAppliance</name>
    <message>
        <source>Home</source>
        <translation type="vanished">Αρχική</translation>
    </message>
</context>
<context>
    <name>SceneView</name>
    <message>
        <source>Paste</source>
        <translation>Επικόλληση</translation>
    </message>
</context>
<context>
    <name>SelectionProperties</name>
    <message>
        <source>Selection</source>
        <translation>Επιλογή</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>%1 pictures selected</source>
        <translation>Επιλέχθηκαν %1 εικόνες</translation>
    </message>
    <message>
        <source>%1 objects selected</source>
        <translation>Επιλέχθηκαν %1 αντικείμενα</translation>
    </message>
</context>
<context>
    <name>TextContent</name>
    <message>
        <source>Double click to edit...</source>
        <translation>Κάντε διπλό κλικ για επεξεργασία...</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Κείμενο</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Επεξεργασία κειμένου</translation>
    </message>
    <message>
        <source>Edit Text Curve</source>
        <translation>Επεξεργασία καμπύλης κειμένου</translation>
    </message>
    <message>
        <source>Remove Text Shape</source>
        <translation>Αφαίρεση σχήματος κειμένου</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Καμπύλη</translation>
    </message>
</context>
<context>
    <name>TextProperties</name>
    <message>
        <source>Edit </source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
</context>
<context>
    <name>Timeline::VideoTrimWidget</name>
    <message>
        <source>Begin Time</source>
        <translation>Ώρα έναρξης</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Ώρα λήξης</translation>
    </message>
</context>
<context>
    <name>Video2GifEncoder</name>
    <message>
        <source>Converting %1</source>
        <translation>Μετατροπή %1</translation>
    </message>
    <message>
        <source>Compressing %1</source>
        <translation>Συμπίεση %1</translation>
    </message>
    <message>
        <source>The GIF file cannot be written:
%1</source>
        <translation>Δεν είναι δυνατή η εγγραφή του αρχείου GIF:
%1</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του τρέχοντος αρχείου. Είτε είναι κατεστραμμένο είτε δεν υποστηρίζεται.</translation>
    </message>
    <message>
        <source>The video ends early, at %1: the GIF holds %2 to %1 instead of %2 to %3.</source>
        <translation>Το βίντεο τελειώνει νωρίτερα, στο %1: το GIF περιέχει %2 έως %1 αντί για %2 έως %3.</translation>
    </message>
</context>
<context>
    <name>VideoAppliance</name>
    <message>
        <source>Video to GIF</source>
        <translation>Βίντεο σε GIF</translation>
    </message>
    <message>
        <source>Video Adjustment</source>
        <translation>Προσαρμογή βίντεο</translation>
    </message>
    <message>
        <source>GIF Size</source>
        <translation>Μέγεθος GIF</translation>
    </message>
    <message>
        <source>GIF Settings</source>
        <translation>Ρυθμίσεις GIF</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Οριζόντια αναστροφή</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Κατακόρυφη αναστροφή</translation>
    </message>
    <message>
        <source>The video preview cannot be shown.</source>
        <translation>Δεν είναι δυνατή η εμφάνιση της προεπισκόπησης του βίντεο.</translation>
    </message>
    <message>
        <source>Drag here to trim video</source>
        <translation>Σύρετε εδώ για περικοπή του βίντεο</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του τρέχοντος αρχείου. Είτε είναι κατεστραμμένο είτε δεν υποστηρίζεται.</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Κορεσμός</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Αντίθεση</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Φωτεινότητα</translation>
    </message>
    <message>
        <source>Original Video Size</source>
        <translation>Αρχικό μέγεθος βίντεο</translation>
    </message>
    <message>
        <source>Fit into</source>
        <translation>Προσαρμογή σε</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Προσαρμογή</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Ποιότητα</translation>
    </message>
    <message>
        <source>This video ends early: its pictures stop at %1, although the file gives its length as %2.</source>
        <translation>Αυτό το βίντεο τελειώνει νωρίτερα: οι εικόνες του σταματούν στο %1, αν και το αρχείο δηλώνει διάρκεια %2.</translation>
    </message>
    <message>
        <source>The file may be damaged or incompletely copied. Only the part up to %1 can be made into a GIF.</source>
        <translation>Το αρχείο ίσως είναι κατεστραμμένο ή αντιγράφηκε ελλιπώς. Μόνο το τμήμα έως το %1 μπορεί να γίνει GIF.</translation>
    </message>
</context>
<context>
    <name>VideoApplianceElements</name>
    <message>
        <source>Home</source>
        <translation>Αρχική</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Άνοιγμα βίντεο</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Αυτοκόλλητο</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Κείμενο</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Κατοπτρισμός</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Περιστροφή</translation>
    </message>
    <message>
        <source>Export GIF</source>
        <translation>Εξαγωγή GIF</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Επιλογές</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <source>Scale Proportionally</source>
        <translation>Αναλογική κλιμάκωση</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Χρώμα φόντου</translation>
    </message>
    <message>
        <source>Select background color</source>
        <translation>Επιλογή χρώματος φόντου</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Ρυθμός καρέ</translation>
    </message>
    <message>
        <source>Loop Count</source>
        <translation>Αριθμός επαναλήψεων</translation>
    </message>
    <message>
        <source>0 (Infinite)</source>
        <translation>0 (άπειρες)</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Σειρά</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Κανονική</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Αντίστροφη</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Ώρα έναρξης</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Ώρα λήξης</translation>
    </message>
</context>
<context>
    <name>WindowShell</name>
    <message>
        <source>Help</source>
        <translation type="vanished">Βοήθεια</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation type="vanished">Ηλεκτρονική βοήθεια</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation type="vanished">Συχνές ερωτήσεις για το προϊόν</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation type="vanished">Επικοινωνία με την εξυπηρέτηση πελατών</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation type="vanished">Σχετικά</translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="vanished">Γλώσσα</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation type="vanished">Η γλώσσα άλλαξε με επιτυχία. Επανεκκινήστε την εφαρμογή.</translation>
    </message>
</context>
<context>
    <name>Workflow</name>
    <message>
        <source>Leave</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Do you want to leave?</source>
        <translation>Θέλετε να αποχωρήσετε;</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Τερματισμός</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Είστε βέβαιοι ότι θέλετε να τερματίσετε το πρόγραμμα;</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του τρέχοντος αρχείου. Είτε είναι κατεστραμμένο είτε δεν υποστηρίζεται.</translation>
    </message>
</context>
</TS>
