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
</context>
<context>
    <name>Photos2GIFEncoder</name>
    <message numerus="yes">
        <source>%n picture(s) could not be read and were left out of the GIF.</source>
        <translation>
            <numerusform>Δεν ήταν δυνατή η ανάγνωση %n εικόνων, οι οποίες παραλείφθηκαν από το GIF.</numerusform>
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
        <source>To Front</source>
        <translation type="vanished">Στο προσκήνιο</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation type="vanished">Μετακίνηση εμπρός</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation type="vanished">Μετακίνηση πίσω</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation type="vanished">Στο παρασκήνιο</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>Οριζόντια αναστροφή</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>Κατακόρυφη αναστροφή</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="vanished">Αφαίρεση</translation>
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
        <translation>Αρχική</translation>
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
        <source>To Front</source>
        <translation type="vanished">Στο προσκήνιο</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation type="vanished">Μετακίνηση εμπρός</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation type="vanished">Μετακίνηση πίσω</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation type="vanished">Στο παρασκήνιο</translation>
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
        <source>Remove</source>
        <translation type="vanished">Αφαίρεση</translation>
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
</context>
<context>
    <name>VideoAppliance</name>
    <message>
        <source>Video to GIF</source>
        <translation>Βίντεο σε GIF</translation>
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
