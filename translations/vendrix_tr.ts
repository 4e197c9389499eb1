<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>TPrintWaitWindow</name>
    <message>
        <source>Printing</source>
        <translation>Yazdırılıyor</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Waiting for the printer %1 (%2 s)...</source>
        <translation>%1 yazıcısı bekleniyor (%2 sn)...</translation>
    </message>
</context>
<context>
    <name>TAtomicFile</name>
    <message>
        <source>the disk is full</source>
        <translation>disk dolu</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Tümünü Kaydet</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Evet</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>&amp;Tümüne Evet</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Hayır</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Tümüne H&amp;ayır</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yeniden Dene</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Yok Say</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Vazgeç</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Varsayılanları Geri Yükle</translation>
    </message>
</context>
<context>
    <name>CustomerKL</name>
    <message>
        <source>&lt;All&gt;</source>
        <translation>&lt;Tümü&gt;</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Müşteri</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Yer</translation>
    </message>
    <message>
        <source>Bed &amp; Breakfast</source>
        <translation>Oda ve kahvaltı</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Otel</translation>
    </message>
    <message>
        <source>Summer house/Cottage</source>
        <translation>Yazlık ev</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Bölge</translation>
    </message>
    <message>
        <source>Camping</source>
        <translation>Kamp alanı</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Hiçbiri</translation>
    </message>
    <message>
        <source>email address</source>
        <translation>e-posta adresi</translation>
    </message>
    <message>
        <source>EAN no.</source>
        <translation>EAN no.</translation>
    </message>
</context>
<context>
    <name>DateTimeKL</name>
    <message>
        <source>Monday</source>
        <translation>Pazartesi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Salı</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Çarşamba</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Perşembe</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Cuma</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Cumartesi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Pazar</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>Pzt.</translation>
    </message>
    <message>
        <source>Tue.</source>
        <translation>Sal.</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>Çar.</translation>
    </message>
    <message>
        <source>Thu.</source>
        <translation>Per.</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>Cum.</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>Cmt.</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>Paz.</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Ocak</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Şubat</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Mart</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Nisan</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mayıs</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Haziran</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Temmuz</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Ağustos</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Eylül</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Ekim</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Kasım</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Aralık</translation>
    </message>
    <message>
        <source>This is not a valid date<byte value="xd"/>
<byte value="xd"/>
Please enter a valid date or remove input</source>
        <translation>Bu geçerli bir tarih değil<byte value="xd"/>
<byte value="xd"/>
Lütfen geçerli bir tarih girin veya girişi silin</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Ay</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Hafta</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Gün</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Jan</source>
        <comment>short month name</comment>
        <translation>Oca</translation>
    </message>
    <message>
        <source>Feb</source>
        <comment>short month name</comment>
        <translation>Şub</translation>
    </message>
    <message>
        <source>Mar</source>
        <comment>short month name</comment>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <comment>short month name</comment>
        <translation>Nis</translation>
    </message>
    <message>
        <source>May</source>
        <comment>short month name</comment>
        <translation>May</translation>
    </message>
    <message>
        <source>Jun</source>
        <comment>short month name</comment>
        <translation>Haz</translation>
    </message>
    <message>
        <source>Jul</source>
        <comment>short month name</comment>
        <translation>Tem</translation>
    </message>
    <message>
        <source>Aug</source>
        <comment>short month name</comment>
        <translation>Ağu</translation>
    </message>
    <message>
        <source>Sep</source>
        <comment>short month name</comment>
        <translation>Eyl</translation>
    </message>
    <message>
        <source>Oct</source>
        <comment>short month name</comment>
        <translation>Eki</translation>
    </message>
    <message>
        <source>Nov</source>
        <comment>short month name</comment>
        <translation>Kas</translation>
    </message>
    <message>
        <source>Dec</source>
        <comment>short month name</comment>
        <translation>Ara</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Administer guest address procection</source>
        <translation>Misafir adresi korumasını yönet</translation>
    </message>
    <message>
        <source>You have insufficient rights to view protected addresses.</source>
        <translation>Korunan adresleri görüntüleme yetkiniz yok.</translation>
    </message>
</context>
<context>
    <name>ReportAutomationTL</name>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>E-posta</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>RFT</source>
        <translation>RTF</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>XML</source>
        <translation>XML</translation>
    </message>
    <message>
        <source>Xlsx Data File</source>
        <translation>Xlsx veri dosyası</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Desen</translation>
    </message>
    <message>
        <source>Before NightAudit</source>
        <translation>Gün sonundan önce</translation>
    </message>
    <message>
        <source>After NightAudit</source>
        <translation>Gün sonundan sonra</translation>
    </message>
    <message>
        <source>Fire warning</source>
        <translation>Yangın uyarısı</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Güvenlik</translation>
    </message>
    <message>
        <source>Digital Report</source>
        <translation>Dijital rapor</translation>
    </message>
    <message>
        <source>Digital Export</source>
        <translation>Dijital dışa aktarma</translation>
    </message>
    <message>
        <source>Debtor</source>
        <translation>Borçlu</translation>
    </message>
    <message>
        <source>Owner balance</source>
        <translation>Mal sahibi bakiyesi</translation>
    </message>
    <message>
        <source>Customer segment</source>
        <translation>Müşteri segmenti</translation>
    </message>
    <message>
        <source>Price your room</source>
        <translation>Odanızı fiyatlandırın</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Hesaplar</translation>
    </message>
    <message>
        <source>Allotment</source>
        <translation>Allotman</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Turnaway</source>
        <translation>Geri çevrilenler</translation>
    </message>
    <message>
        <source>Housekeeping - Rooms detail</source>
        <translation>Kat hizmetleri - oda ayrıntıları</translation>
    </message>
    <message>
        <source>Total rooms</source>
        <translation>Toplam oda</translation>
    </message>
    <message>
        <source>Arrival rooms spec</source>
        <translation>Giriş, oda ayrıntısı</translation>
    </message>
    <message>
        <source>Inhouse rooms spec</source>
        <translation>Konaklayan, oda ayrıntısı</translation>
    </message>
    <message>
        <source>Departure rooms spec</source>
        <translation>Çıkış, oda ayrıntısı</translation>
    </message>
    <message>
        <source>New / Changed / Cancelled</source>
        <translation>Yeni / değişen / iptal</translation>
    </message>
    <message>
        <source>Arrival halls spec</source>
        <translation>Giriş, salon ayrıntısı</translation>
    </message>
    <message>
        <source>Inhouse halls spec</source>
        <translation>Devam eden, salon ayrıntısı</translation>
    </message>
    <message>
        <source>Departure halls spec</source>
        <translation>Çıkış, salon ayrıntısı</translation>
    </message>
    <message>
        <source>Departure Early Payout</source>
        <translation>Çıkış, erken ödeme</translation>
    </message>
    <message>
        <source>Itinerary</source>
        <translation>Seyahat planı</translation>
    </message>
    <message>
        <source>Bill sum</source>
        <translation>Adisyon toplamı</translation>
    </message>
    <message>
        <source>Arr. Waregrp/Time</source>
        <translation>Gir. mal grubu/saat</translation>
    </message>
    <message>
        <source>Arr. Arr/time</source>
        <translation>Gir. giriş/saat</translation>
    </message>
    <message>
        <source>Arr. Res/firm/time</source>
        <translation>Gir. rez./firma/saat</translation>
    </message>
    <message>
        <source>Arr. Firm/day</source>
        <translation>Gir. firma/gün</translation>
    </message>
    <message>
        <source>Housekeeping - Status-Room</source>
        <translation>Kat hizmetleri - durum-oda</translation>
    </message>
    <message>
        <source>Housekeeping - Simple</source>
        <translation>Kat hizmetleri - basit</translation>
    </message>
    <message>
        <source>CRS Error log</source>
        <translation>CRS hata günlüğü</translation>
    </message>
    <message>
        <source>CRS No confirmation</source>
        <translation>CRS onay yok</translation>
    </message>
    <message>
        <source>Housekeeping - Rooms</source>
        <translation>Kat hizmetleri - odalar</translation>
    </message>
    <message>
        <source>Reg. Card</source>
        <translation>Kayıt kartı</translation>
    </message>
    <message>
        <source>Room Service</source>
        <translation>Oda servisi</translation>
    </message>
    <message>
        <source>Occupancy</source>
        <translation>Doluluk</translation>
    </message>
    <message>
        <source>Gift Certificate</source>
        <translation>Hediye çeki</translation>
    </message>
    <message>
        <source>Hotel Manager</source>
        <translation>Hotel Manager</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Bütçe</translation>
    </message>
    <message>
        <source>Status Change</source>
        <translation>Durum değişikliği</translation>
    </message>
    <message>
        <source>Stat Pro - Turnover</source>
        <translation>Stat Pro - ciro</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Depozito</translation>
    </message>
    <message>
        <source>Todo - Groups</source>
        <translation>Yapılacaklar - gruplar</translation>
    </message>
    <message>
        <source>Todo - Namelist</source>
        <translation>Yapılacaklar - isim listesi</translation>
    </message>
    <message>
        <source>Todo - Shared</source>
        <translation>Yapılacaklar - ortak</translation>
    </message>
    <message>
        <source>Todo - Private</source>
        <translation>Yapılacaklar - özel</translation>
    </message>
    <message>
        <source>Todo - Reservation</source>
        <translation>Yapılacaklar - rezervasyon</translation>
    </message>
    <message>
        <source>Todo - Customer</source>
        <translation>Yapılacaklar - müşteri</translation>
    </message>
    <message>
        <source>Todo - Schedule</source>
        <translation>Yapılacaklar - takvim</translation>
    </message>
    <message>
        <source>Todo - Maintenance</source>
        <translation>Yapılacaklar - bakım</translation>
    </message>
    <message>
        <source>Todo - All</source>
        <translation>Yapılacaklar - tümü</translation>
    </message>
    <message>
        <source>Statistic - Stat</source>
        <translation>İstatistik - stat</translation>
    </message>
    <message>
        <source>Occupancy - Hall</source>
        <translation>Doluluk - salon</translation>
    </message>
    <message>
        <source>Revenue</source>
        <translation>Gelir</translation>
    </message>
    <message>
        <source>Sold rooms</source>
        <translation>Satılan odalar</translation>
    </message>
    <message>
        <source>Settlement</source>
        <translation>Hesap kapanışı</translation>
    </message>
    <message>
        <source>Turnover</source>
        <translation>Ciro</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>İşlemler</translation>
    </message>
    <message>
        <source>Orderbook Company</source>
        <translation>Sipariş defteri firma</translation>
    </message>
    <message>
        <source>Orderbook Contact</source>
        <translation>Sipariş defteri kişi</translation>
    </message>
    <message>
        <source>Arrival - Table spec</source>
        <translation>Giriş - masa ayrıntısı</translation>
    </message>
    <message>
        <source>Inhouse - Table spec</source>
        <translation>Devam eden - masa ayrıntısı</translation>
    </message>
    <message>
        <source>Delete note</source>
        <translation>Notu sil</translation>
    </message>
    <message>
        <source>Arr. Wareplan</source>
        <translation>Gir. mal planı</translation>
    </message>
    <message>
        <source>Stock Export</source>
        <translation>Stok dışa aktarma</translation>
    </message>
    <message>
        <source>Guest Review Pro</source>
        <translation>Guest Review Pro</translation>
    </message>
    <message>
        <source>Turnover per hour</source>
        <translation>Saat başına ciro</translation>
    </message>
    <message>
        <source>Turnover per Time Interval</source>
        <translation>Zaman aralığı başına ciro</translation>
    </message>
    <message>
        <source>MIS per day</source>
        <translation>Günlük MIS</translation>
    </message>
    <message>
        <source>MIS</source>
        <translation>MIS</translation>
    </message>
    <message>
        <source>X/Z</source>
        <translation>X/Z</translation>
    </message>
    <message>
        <source>HQ Plus</source>
        <translation>HQ Plus</translation>
    </message>
    <message>
        <source>Xelo Bookings</source>
        <translation>Xelo rezervasyonları</translation>
    </message>
    <message>
        <source>DK Stat. auto</source>
        <translation>DK Stat. otomatik</translation>
    </message>
    <message>
        <source>Customer data</source>
        <translation>Müşteri verileri</translation>
    </message>
    <message>
        <source>MIS Reports</source>
        <translation>MIS raporları</translation>
    </message>
    <message>
        <source>Product turnover</source>
        <translation>Ürün cirosu</translation>
    </message>
    <message>
        <source>Meeting manager</source>
        <translation>Toplantı yöneticisi</translation>
    </message>
    <message>
        <source>Orderbook Sale</source>
        <translation>Sipariş defteri satış</translation>
    </message>
    <message>
        <source>Key figure</source>
        <translation>Temel göstergeler</translation>
    </message>
    <message>
        <source>Booking status</source>
        <translation>Rezervasyon durumu</translation>
    </message>
    <message>
        <source>Occupancy percent</source>
        <translation>Doluluk yüzdesi</translation>
    </message>
    <message>
        <source>Maintenace log</source>
        <translation>Bakım günlüğü</translation>
    </message>
    <message>
        <source>Leads</source>
        <translation>Potansiyel müşteriler</translation>
    </message>
    <message>
        <source>Loyalty Insight</source>
        <translation>Loyalty Insight</translation>
    </message>
    <message>
        <source>Tarnix</source>
        <translation>Tarnix</translation>
    </message>
    <message>
        <source>Ware stat</source>
        <translation>Mal istatistiği</translation>
    </message>
    <message>
        <source>CXL Value</source>
        <translation>İptal değeri</translation>
    </message>
    <message>
        <source>MIS Month</source>
        <translation>Aylık MIS</translation>
    </message>
    <message>
        <source>Lead Time</source>
        <translation>Rezervasyon öncesi süre</translation>
    </message>
    <message>
        <source>Hall/Arrangement overview</source>
        <translation>Salon/organizasyon özeti</translation>
    </message>
    <message>
        <source>Arrangement list</source>
        <translation>Organizasyon listesi</translation>
    </message>
    <message>
        <source>Cleaning Assistant</source>
        <translation>Temizlik asistanı</translation>
    </message>
    <message>
        <source>PaymentAuthorize</source>
        <translation>Ödeme onayı</translation>
    </message>
    <message>
        <source>F&amp;B Plan</source>
        <translation>F&amp;B planı</translation>
    </message>
    <message>
        <source>Bill Journal</source>
        <translation>Adisyon defteri</translation>
    </message>
    <message>
        <source>Week plan</source>
        <translation>Haftalık plan</translation>
    </message>
    <message>
        <source>Tarnix ver. 2</source>
        <translation>Tarnix sür. 2</translation>
    </message>
    <message>
        <source>OTA Insight</source>
        <translation>OTA Insight</translation>
    </message>
    <message>
        <source>ArrInhDep</source>
        <translation>Gir./kon./çık.</translation>
    </message>
    <message>
        <source>Hall availability</source>
        <translation>Salon uygunluğu</translation>
    </message>
    <message>
        <source>Arrival Hall</source>
        <translation>Giriş salon</translation>
    </message>
    <message>
        <source>Inhouse Hall</source>
        <translation>Devam eden salon</translation>
    </message>
    <message>
        <source>Dep. hall</source>
        <translation>Çık. salon</translation>
    </message>
    <message>
        <source>Arrival - Group</source>
        <translation>Giriş - grup</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Dün</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Yarın</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>Bu hafta</translation>
    </message>
    <message>
        <source>Last Week</source>
        <translation>Geçen hafta</translation>
    </message>
    <message>
        <source>Next Week</source>
        <translation>Gelecek hafta</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Bu ay</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Geçen ay</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Gelecek ay</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Bu yıl</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>Geçen yıl</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Gelecek yıl</translation>
    </message>
    <message>
        <source>This quater</source>
        <translation>Bu çeyrek</translation>
    </message>
    <message>
        <source>Last quater</source>
        <translation>Geçen çeyrek</translation>
    </message>
    <message>
        <source>Next quater</source>
        <translation>Gelecek çeyrek</translation>
    </message>
    <message>
        <source>Previous 2 days</source>
        <translation>Önceki 2 gün</translation>
    </message>
    <message>
        <source>Previous 3 days</source>
        <translation>Önceki 3 gün</translation>
    </message>
    <message>
        <source>Previous 4 days</source>
        <translation>Önceki 4 gün</translation>
    </message>
    <message>
        <source>Previous 5 days</source>
        <translation>Önceki 5 gün</translation>
    </message>
    <message>
        <source>Previous 6 days</source>
        <translation>Önceki 6 gün</translation>
    </message>
    <message>
        <source>Previous 7 days</source>
        <translation>Önceki 7 gün</translation>
    </message>
    <message>
        <source>Previous 30 days</source>
        <translation>Önceki 30 gün</translation>
    </message>
    <message>
        <source>Previous 40 days</source>
        <translation>Önceki 40 gün</translation>
    </message>
    <message>
        <source>Previous 90 days</source>
        <translation>Önceki 90 gün</translation>
    </message>
    <message>
        <source>Previous 180 days</source>
        <translation>Önceki 180 gün</translation>
    </message>
    <message>
        <source>Previous 365 days</source>
        <translation>Önceki 365 gün</translation>
    </message>
    <message>
        <source>Previous 730 days</source>
        <translation>Önceki 730 gün</translation>
    </message>
    <message>
        <source>Next 2 days</source>
        <translation>Sonraki 2 gün</translation>
    </message>
    <message>
        <source>Next 3 days</source>
        <translation>Sonraki 3 gün</translation>
    </message>
    <message>
        <source>Next 4 days</source>
        <translation>Sonraki 4 gün</translation>
    </message>
    <message>
        <source>Next 5 days</source>
        <translation>Sonraki 5 gün</translation>
    </message>
    <message>
        <source>Next 6 days</source>
        <translation>Sonraki 6 gün</translation>
    </message>
    <message>
        <source>Next 7 days</source>
        <translation>Sonraki 7 gün</translation>
    </message>
    <message>
        <source>Next 30 days</source>
        <translation>Sonraki 30 gün</translation>
    </message>
    <message>
        <source>Next 40 days</source>
        <translation>Sonraki 40 gün</translation>
    </message>
    <message>
        <source>Next 90 days</source>
        <translation>Sonraki 90 gün</translation>
    </message>
    <message>
        <source>Next 180 days</source>
        <translation>Sonraki 180 gün</translation>
    </message>
    <message>
        <source>Next 365 days</source>
        <translation>Sonraki 365 gün</translation>
    </message>
    <message>
        <source>Next 730 days</source>
        <translation>Sonraki 730 gün</translation>
    </message>
    <message>
        <source>Previous 60 days</source>
        <translation>Önceki 60 gün</translation>
    </message>
    <message>
        <source>Next 60 days</source>
        <translation>Sonraki 60 gün</translation>
    </message>
    <message>
        <source>Previous 8 days</source>
        <translation>Önceki 8 gün</translation>
    </message>
    <message>
        <source>Next 8 days</source>
        <translation>Sonraki 8 gün</translation>
    </message>
    <message>
        <source>Previous 14 days</source>
        <translation>Önceki 14 gün</translation>
    </message>
    <message>
        <source>Next 14 days</source>
        <translation>Sonraki 14 gün</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Özel</translation>
    </message>
</context>
<context>
    <name>vendrix::TAboutBox</name>
    <message>
        <source>About Lumivert Orvanta</source>
        <translation>Lumivert Orvanta hakkında</translation>
    </message>
    <message>
        <source>Lumivert Orvanta</source>
        <translation>Lumivert Orvanta</translation>
    </message>
    <message>
        <source>Version 3</source>
        <translation>Sürüm 3</translation>
    </message>
    <message>
        <source>Lumivert hotel systems</source>
        <translation>Lumivert otel sistemleri</translation>
    </message>
    <message>
        <source>This installation serves:</source>
        <translation>Bu kurulum şunlara hizmet veriyor:</translation>
    </message>
    <message>
        <source>Terminal:</source>
        <translation>Terminal:</translation>
    </message>
    <message>
        <source>System:</source>
        <translation>Sistem:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Kullanıcı:</translation>
    </message>
    <message>
        <source>&quot;A guest remembers the welcome
longer than the room.&quot;</source>
        <translation>&quot;Misafir karşılamayı
odadan daha uzun hatırlar.&quot;</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>Vendrix</source>
        <translation>Vendrix</translation>
    </message>
    <message>
        <source>the till of the suite</source>
        <translation>paketin kasası</translation>
    </message>
    <message>
        <source>Made by the people of Lumivert</source>
        <translation>Lumivert çalışanları tarafından yapıldı</translation>
    </message>
    <message>
        <source>for hotels, their guests</source>
        <translation>oteller ve misafirleri</translation>
    </message>
    <message>
        <source>and everyone at the counter</source>
        <translation>ve tezgâhtaki herkes için</translation>
    </message>
    <message>
        <source>Thank you for working with us</source>
        <translation>Bizimle çalıştığınız için teşekkürler</translation>
    </message>
    <message>
        <source>&quot;A guest remembers the welcome</source>
        <translation>&quot;Misafir karşılamayı</translation>
    </message>
    <message>
        <source>longer than the room.&quot;</source>
        <translation>odadan daha uzun hatırlar.&quot;</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Sürüm %1</translation>
    </message>
</context>
<context>
    <name>TAccountKL</name>
    <message>
        <source>Notdefined</source>
        <translation>Tanımsız</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Stok</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>KDV</translation>
    </message>
    <message>
        <source>Ware</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Ödeme</translation>
    </message>
    <message>
        <source>Debitor</source>
        <translation>Borçlu</translation>
    </message>
    <message>
        <source>PackDeb</source>
        <translation>PaketBorç</translation>
    </message>
    <message>
        <source>Diff</source>
        <translation>Fark</translation>
    </message>
    <message>
        <source>Due deposit</source>
        <translation>Vadesi gelen depozito</translation>
    </message>
    <message>
        <source>Wanted deposit</source>
        <translation>İstenen depozito</translation>
    </message>
    <message>
        <source>Forfait, Revenue</source>
        <translation>Forfait, gelir</translation>
    </message>
    <message>
        <source>Forfait, Rebooked</source>
        <translation>Forfait, yeniden kaydedilen</translation>
    </message>
    <message>
        <source>Acc. Receivable</source>
        <translation>Alacak hesapları</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Sonuç</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Bakiye</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Özel</translation>
    </message>
    <message>
        <source>Overnight</source>
        <translation>Konaklama</translation>
    </message>
</context>
<context>
    <name>vendrix::TBigWareWindow</name>
    <message>
        <source>Wares</source>
        <translation>Mallar</translation>
    </message>
    <message>
        <source>Not Supported: Only RowCount supported.</source>
        <translation>Desteklenmiyor: yalnızca RowCount desteklenir.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
Price: %2</source>
        <translation>%1<byte value="xd"/>
Fiyat: %2</translation>
    </message>
</context>
<context>
    <name>TBillReportItem</name>
    <message>
        <source>COPY</source>
        <translation>KOPYA</translation>
    </message>
    <message>
        <source>Org. no. %1</source>
        <translation>Vergi no. %1</translation>
    </message>
    <message>
        <source>Bill no.</source>
        <translation>Fiş no.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Cash register</source>
        <translation>Yazarkasa</translation>
    </message>
    <message>
        <source>Cash id</source>
        <translation>Kasa no.</translation>
    </message>
    <message>
        <source>Control code</source>
        <translation>Kontrol kodu</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Toplam</translation>
    </message>
    <message>
        <source>VAT %1 % of %2</source>
        <translation>KDV %%1, matrah %2</translation>
    </message>
    <message>
        <source>Giro</source>
        <translation>Giro</translation>
    </message>
    <message>
        <source>Bill %1</source>
        <translation>Fiş %1</translation>
    </message>
    <message>
        <source>%1 could not be written as a file: %2</source>
        <translation>%1 dosya olarak yazılamadı: %2</translation>
    </message>
    <message>
        <source>Mail could not be sent. Try again using Reprint.</source>
        <translation>E-posta gönderilemedi. Yeniden yazdır ile tekrar deneyin.</translation>
    </message>
    <message>
        <source>Template %1 not found on property %2</source>
        <translation>%2 tesisinde %1 şablonu bulunamadı</translation>
    </message>
    <message>
        <source>Template or relation to property for the output kind is missing</source>
        <translation>Çıktı türü için şablon veya tesis ilişkisi eksik</translation>
    </message>
    <message>
        <source>No printers were found.</source>
        <translation>Hiç yazıcı bulunamadı.</translation>
    </message>
    <message>
        <source>Document could not be printed.</source>
        <translation>Belge yazdırılamadı.</translation>
    </message>
    <message>
        <source>Cash given</source>
        <translation>Verilen nakit</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Para üstü</translation>
    </message>
    <message>
        <source>at %1 per 100 %2</source>
        <translation>100 %2 için %1</translation>
    </message>
    <message>
        <source>The payment terminal did not print the bill.</source>
        <translation>Ödeme terminali faturayı yazdırmadı.</translation>
    </message>
    <message>
        <source>Pre-bill</source>
        <translation>Ön fatura</translation>
    </message>
    <message>
        <source>This is not a bill</source>
        <translation>Bu bir fiş değildir</translation>
    </message>
    <message>
        <source>Gift Certificate Bill %1</source>
        <translation>Hediye çeki fişi %1</translation>
    </message>
    <message>
        <source>Gift Certificate</source>
        <translation>Hediye Çeki</translation>
    </message>
    <message>
        <source>Gift Cert. Number</source>
        <translation>Hediye çeki no.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Tutar</translation>
    </message>
    <message>
        <source>Expire Date</source>
        <translation>Son kullanma tarihi</translation>
    </message>
    <message>
        <source>Chain</source>
        <translation>Zincir</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Misafir</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Oda</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Giriş</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Çıkış</translation>
    </message>
</context>
<context>
    <name>TReceiptCX</name>
    <message>
        <source>None records found! (More info in filelog)</source>
        <translation>Kayıt bulunamadı! (Ayrıntılar günlük dosyasında)</translation>
    </message>
    <message>
        <source>Bill</source>
        <translation>Hesap</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Fatura</translation>
    </message>
    <message>
        <source>Presented %1 number is %2.</source>
        <translation>Gösterilen %1 numarası %2.</translation>
    </message>
    <message>
        <source>
Press Cancel to end the loop or OK to continue...</source>
        <translation>
Döngüyü bitirmek için İptal'e, devam etmek için Tamam'a basın...</translation>
    </message>
    <message>
        <source>Current cash Bill number %1, copy and reprint not allowed.
By Fiscal low only one copy is allowed to be printed once. Reprint is not allowed.</source>
        <translation>Nakit hesap numarası %1: kopya ve yeniden yazdırma yapılamaz.
Mali mevzuata göre yalnızca bir kopya bir kez yazdırılabilir. Yeniden yazdırma yapılamaz.</translation>
    </message>
    <message>
        <source>Current Gift Token Number %1.</source>
        <translation>Geçerli hediye çeki numarası %1.</translation>
    </message>
    <message>
        <source>No e-invoice can be written for the e-invoice country %1.</source>
        <translation>%1 e-fatura ülkesi için e-fatura yazılamaz.</translation>
    </message>
    <message>
        <source>[No selected items]</source>
        <translation>[Seçili öğe yok]</translation>
    </message>
    <message>
        <source>Skipped(%1): Invalid or no access rights to item.</source>
        <translation>Atlandı(%1): Geçersiz öğe veya öğeye erişim hakkı yok.</translation>
    </message>
    <message>
        <source>Succes (%1): %2 done.</source>
        <translation>Başarılı (%1): %2 tamamlandı.</translation>
    </message>
    <message>
        <source>Skipped (%1): Unable to write %2.</source>
        <translation>Atlandı (%1): %2 yazılamadı.</translation>
    </message>
    <message>
        <source>FCU was not ready, now recovered, you can retry action right away.
%1</source>
        <translation>Mali birim hazır değildi, şimdi düzeldi; işlemi hemen yeniden deneyebilirsiniz.
%1</translation>
    </message>
    <message>
        <source>FCU is not ready. Check the wired connections and restart the FCU. Retry.
%1</source>
        <translation>Mali birim hazır değil. Kablo bağlantılarını kontrol edip birimi yeniden başlatın. Yeniden deneyin.
%1</translation>
    </message>
    <message>
        <source>FCU is not ready, please call support and report the problem.
%1</source>
        <translation>Mali birim hazır değil, lütfen desteği arayıp sorunu bildirin.
%1</translation>
    </message>
    <message>
        <source>FCU is not ready.
%1</source>
        <translation>Mali birim hazır değil.
%1</translation>
    </message>
    <message>
        <source>(Change User or Restart Vendrix to reactivate Fiscal system)</source>
        <translation>(Mali sistemi yeniden etkinleştirmek için kullanıcı değiştirin veya Vendrix'i yeniden başlatın)</translation>
    </message>
    <message>
        <source>Yes - Try to recover;
No - Deactivate the Fiscal System.</source>
        <translation>Evet - Düzeltmeyi dene;
Hayır - Mali sistemi devre dışı bırak.</translation>
    </message>
</context>
<context>
    <name>TeInvoice</name>
    <message>
        <source>The attachment %1 cannot be read.</source>
        <translation>%1 eki okunamıyor.</translation>
    </message>
    <message>
        <source>The e-invoice file %1 cannot be written.</source>
        <translation>%1 e-fatura dosyası yazılamıyor.</translation>
    </message>
    <message>
        <source>The e-invoice&apos;s total %1 does not match the bill&apos;s total %2.</source>
        <translation>E-faturanın toplamı %1, faturanın toplamı %2 ile eşleşmiyor.</translation>
    </message>
</context>
<context>
    <name>TEInvoice2DK</name>
    <message>
        <source>The hotel&apos;s CVR number must have 8 digits.</source>
        <translation>Otelin CVR numarası 8 haneli olmalıdır.</translation>
    </message>
    <message>
        <source>The customer&apos;s EAN number %1 is not valid.</source>
        <translation>Müşterinin EAN numarası %1 geçerli değil.</translation>
    </message>
    <message>
        <source>The customer&apos;s EAN number is missing.</source>
        <translation>Müşterinin EAN numarası eksik.</translation>
    </message>
</context>
<context>
    <name>vendrix::TCalendarPanel</name>
    <message>
        <source>Toggle double calendar</source>
        <translation>Çift takvimi aç/kapat</translation>
    </message>
    <message>
        <source>Back one year</source>
        <translation>Bir yıl geri</translation>
    </message>
    <message>
        <source>Back one month</source>
        <translation>Bir ay geri</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>Bugüne git</translation>
    </message>
    <message>
        <source>Forward one month</source>
        <translation>Bir ay ileri</translation>
    </message>
    <message>
        <source>Enter period</source>
        <translation>Dönem gir</translation>
    </message>
    <message>
        <source>Forward one year</source>
        <translation>Bir yıl ileri</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Başlangıç:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Bitiş:</translation>
    </message>
    <message>
        <source>Add Note</source>
        <translation>Not ekle</translation>
    </message>
    <message>
        <source>Number of Todo&apos;s today / Number of todo&apos;s until today</source>
        <translation>Bugünkü yapılacak sayısı / bugüne kadarki yapılacak sayısı</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Takvim</translation>
    </message>
</context>
<context>
    <name>TCashBoxMX</name>
    <message>
        <source>Needed System Cashbox not present. Please contact the system Administrator.</source>
        <translation>Gerekli System kasası yok. Lütfen sistem yöneticisine başvurun.</translation>
    </message>
    <message>
        <source>Login Cashbox have to be Active, Register Marking valid and on same property as receipt belongs to!
(Deleted=%1; RegisterMarking=%2; CB.Name=%3; CB.Id=%4; CB.HotelId=%5; Receipt.HotelId=%6).</source>
        <translation>Giriş kasası etkin olmalı, geçerli bir kasa işaretine sahip olmalı ve fişin ait olduğu tesise bağlı olmalıdır!
(Deleted=%1; RegisterMarking=%2; CB.Name=%3; CB.Id=%4; CB.HotelId=%5; Receipt.HotelId=%6).</translation>
    </message>
    <message>
        <source>Fiscal payment is not related to an Cashbox. Relation required!!! (CashPayment=%1).
Payment related to Login CashBox (Name=%2; Id=%3)</source>
        <translation>Mali ödeme bir kasaya bağlı değil. Bağlantı gerekli! (CashPayment=%1).
Ödeme giriş kasasına bağlandı (Name=%2; Id=%3)</translation>
    </message>
    <message>
        <source>Fiscal payment cashbox registered to different property Organisation Numbers (Name=%1; id=%2; OrgNo=%3) than receipt property (Name=%4; id=%5; OrgNo=%6)</source>
        <translation>Mali ödemenin kasası, fişin tesisinden (Name=%4; id=%5; OrgNo=%6) farklı vergi numaralı bir tesise kayıtlı (Name=%1; id=%2; OrgNo=%3)</translation>
    </message>
    <message>
        <source>Fiscal payment related Cashbox invalid. RegisterMarking required! (CashPaymentId=%1; RegisterMarking=%2; CB.Name=%3; CB.Id=%4).
Invalid Cashbox replaced with Login CashBox (Name=%5; Id=%6)</source>
        <translation>Mali ödemenin kasası geçersiz. Kasa işareti gerekli! (CashPaymentId=%1; RegisterMarking=%2; CB.Name=%3; CB.Id=%4).
Geçersiz kasa giriş kasasıyla değiştirildi (Name=%5; Id=%6)</translation>
    </message>
</context>
<context>
    <name>vendrix::TCashDrawer</name>
    <message>
        <source>Cashbox ConnectString is empty!</source>
        <translation>Kasanın bağlantı dizesi boş!</translation>
    </message>
    <message>
        <source>CashDrawerService ConnectString is empty!</source>
        <translation>Para çekmecesi hizmetinin bağlantı dizesi boş!</translation>
    </message>
</context>
<context>
    <name>TCashDrawerService</name>
    <message>
        <source>TCashDrawerService.Execute: Timeout on command %1 &gt; %2 sek</source>
        <translation>Para çekmecesi %1 komutuna %2 sn içinde yanıt vermedi.</translation>
    </message>
    <message>
        <source>Service Socket: %1</source>
        <translation>Çekmece hizmeti bağlantısı: %1</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Meşgul</translation>
    </message>
    <message>
        <source>Socket Send failed, please retry</source>
        <translation>Gönderme başarısız, lütfen yeniden deneyin</translation>
    </message>
    <message>
        <source>Service Connection timeout (%1:%2)</source>
        <translation>Hizmete bağlantı zaman aşımı (%1:%2)</translation>
    </message>
</context>
<context>
    <name>vendrix::TChangeProjectForm</name>
    <message>
        <source>Change project</source>
        <translation>Projeyi değiştir</translation>
    </message>
    <message>
        <source> Active</source>
        <translation> Etkin</translation>
    </message>
    <message>
        <source> All</source>
        <translation> Tümü</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Renk</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numara</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Search in column:</source>
        <translation>Sütunda ara:</translation>
    </message>
    <message>
        <source>Assign folio</source>
        <translation>Folyoya ata</translation>
    </message>
    <message>
        <source>Assign application</source>
        <translation>Uygulamaya ata</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal</translation>
    </message>
</context>
<context>
    <name>TCheckListBoxCL</name>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Several</source>
        <translation>Birkaç</translation>
    </message>
</context>
<context>
    <name>vendrix::TCheckedComboBox</name>
    <message>
        <source>Select &amp;all</source>
        <translation>&amp;Tümünü seç</translation>
    </message>
    <message>
        <source>&amp;Deselect all</source>
        <translation>Tümünün &amp;seçimini kaldır</translation>
    </message>
    <message>
        <source>&lt;none&gt;</source>
        <translation>&lt;yok&gt;</translation>
    </message>
    <message>
        <source>There is no room for Selected</source>
        <translation>Seçilenler için yer yok</translation>
    </message>
</context>
<context>
    <name>TCreditCardMX</name>
    <message>
        <source>Attention! Credit Card Interface NOT running!</source>
        <translation>Dikkat! Kredi kartı arayüzü ÇALIŞMIYOR!</translation>
    </message>
    <message>
        <source>Credit card terminal not reachable. Connection on PC undefined, incorrect or not permited on network.</source>
        <translation>Kredi kartı terminaline ulaşılamıyor. Bilgisayardaki bağlantı tanımsız, hatalı veya ağda izin verilmiyor.</translation>
    </message>
    <message>
        <source>Credit Card Interface Running...</source>
        <translation>Kredi kartı arayüzü çalışıyor...</translation>
    </message>
    <message>
        <source>The binding of payments &apos;%1&apos; to an creditcard type is not defined.<byte value="xd"/><byte value="xd"/>The Credit Card Interface can not be used before the bindings are defined in Management module.</source>
        <translation>&apos;%1&apos; ödemelerinin bir kredi kartı türüne bağlantısı tanımlı değil.<byte value="xd"/><byte value="xd"/>Bağlantılar yönetim modülünde tanımlanmadan kredi kartı arayüzü kullanılamaz.</translation>
    </message>
    <message>
        <source>Tips not related to this department.</source>
        <translation>Bahşiş bu departmanla ilişkili değil.</translation>
    </message>
    <message>
        <source>Error: Credit Card Interfaces auto deactivated (Cause: Dll files are missing)!</source>
        <translation>Hata: Kredi kartı arayüzleri otomatik olarak devre dışı bırakıldı (neden: DLL dosyaları eksik)!</translation>
    </message>
    <message>
        <source>Credit Card Interface</source>
        <translation>Kredi kartı arayüzü</translation>
    </message>
    <message>
        <source>The card system reports that the transaction is no longer open. Has it been manually closed or cancelled?<byte value="xd"/><byte value="xd"/>DANGER! Pressing Yes will Close the transaction in Vendrix and<byte value="xd"/>        Cancel all not closed transactions on the reservation in credit card system.</source>
        <translation>Kart sistemi işlemin artık açık olmadığını bildiriyor. İşlem elle kapatıldı veya iptal edildi mi?<byte value="xd"/><byte value="xd"/>TEHLİKE! Evet&apos;e basmak işlemi Vendrix&apos;te kapatır ve<byte value="xd"/>        kredi kartı sistemindeki rezervasyonun kapatılmamış tüm işlemlerini iptal eder.</translation>
    </message>
    <message>
        <source>The terminal may have charged the card; check the terminal before you charge again</source>
        <translation>Terminal kartı tahsil etmiş olabilir; yeniden tahsil etmeden önce terminali kontrol edin</translation>
    </message>
    <message>
        <source>The terminal did not tell whether it charged the card of the last payment here.<byte value="xd"/><byte value="xd"/>Have you checked on the terminal that the card was not charged? Charge it now?</source>
        <translation>Terminal, buradaki son ödemede kartı tahsil edip etmediğini bildirmedi.<byte value="xd"/><byte value="xd"/>Kartın tahsil edilmediğini terminalde kontrol ettiniz mi? Şimdi tahsil edilsin mi?</translation>
    </message>
</context>
<context>
    <name>TCustomerMX</name>
    <message>
        <source>Could not remove link<byte value="xd"/>
Another user is working on %1</source>
        <translation>Bağlantı kaldırılamadı<byte value="xd"/>
%1 üzerinde başka bir kullanıcı çalışıyor</translation>
    </message>
</context>
<context>
    <name>TDbProcess</name>
    <message>
        <source>The folio is locked by another user.</source>
        <translation>Folyo başka bir kullanıcı tarafından kilitlendi.</translation>
    </message>
    <message>
        <source>The folio is read only. Transaction operations are not allowed before the lock is removed.</source>
        <translation>Folyo salt okunur. Kilit kaldırılana kadar işlem yapılamaz.</translation>
    </message>
    <message>
        <source>(spid %1; hpid %2)</source>
        <translation>(spid %1; hpid %2)</translation>
    </message>
</context>
<context>
    <name>TDbState</name>
    <message>
        <source>The database %1 lowers letters by its setting %2, otherwise than Vendrix compares text (it lowers &quot;%3&quot; to &quot;%4&quot;), so searches would miss rows. Create the database with LC_CTYPE &apos;C.UTF-8&apos; (vendrix --create-database does) and move the data into it with pg_dump and pg_restore.</source>
        <translation>%1 veritabanı harfleri %2 ayarına göre küçültüyor ve bu, Vendrix&apos;in metin karşılaştırmasından farklı (&quot;%3&quot; harfini &quot;%4&quot; yapıyor); bu yüzden aramalar satırları kaçırır. Veritabanını LC_CTYPE &apos;C.UTF-8&apos; ile oluşturun (vendrix --create-database bunu yapar) ve verileri pg_dump ve pg_restore ile ona taşıyın.</translation>
    </message>
</context>
<context>
    <name>vendrix::TDepartmentListForm</name>
    <message>
        <source> Department list</source>
        <translation> Departman listesi</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü seç</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Tümünün seçimini kaldır</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal</translation>
    </message>
    <message>
        <source>Checked</source>
        <translation>Seçili</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numara</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Otel</translation>
    </message>
</context>
<context>
    <name>TDialog</name>
    <message>
        <source> was deleted with a total of %s rows affected. Time spent </source>
        <translation> silindi; etkilenen toplam satır: %s. Geçen süre </translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Tümü</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Onayla</translation>
    </message>
</context>
<context>
    <name>vendrix::TDlgOpen</name>
    <message>
        <source>Open ...</source>
        <translation>Aç ...</translation>
    </message>
    <message>
        <source> Table</source>
        <translation> Masa</translation>
    </message>
    <message>
        <source> Chair</source>
        <translation> Sandalye</translation>
    </message>
    <message>
        <source> Room</source>
        <translation> Oda</translation>
    </message>
</context>
<context>
    <name>TErrorLogViewCX</name>
    <message>
        <source>Received yesterday: %1   Received today: </source>
        <translation>Dün alınan: %1   Bugün alınan: </translation>
    </message>
    <message>
        <source>    Last message: </source>
        <translation>    Son mesaj: </translation>
    </message>
    <message>
        <source>No matching text found. Try to do your search from the top.</source>
        <translation>Eşleşen metin bulunamadı. Aramayı baştan yapmayı deneyin.</translation>
    </message>
    <message>
        <source>Mail to support needs a mail server with authentication and the support address in the settings.</source>
        <translation>Destek ekibine e-posta için kimlik doğrulamalı bir e-posta sunucusu ve ayarlarda destek adresi gerekir.</translation>
    </message>
    <message>
        <source>Send the picture of the screen with the report? It may show guests&apos; data.</source>
        <translation>Ekran görüntüsü raporla birlikte gönderilsin mi? Misafir verilerini gösterebilir.</translation>
    </message>
    <message>
        <source>You have no access to delete error reports.</source>
        <translation>Hata raporlarını silme yetkiniz yok.</translation>
    </message>
    <message>
        <source>Delete the %1 selected error reports?</source>
        <translation>Seçili %1 hata raporu silinsin mi?</translation>
    </message>
</context>
<context>
    <name>TMailSender</name>
    <message>
        <source>The mail program could not be started: %1</source>
        <translation>E-posta programı başlatılamadı: %1</translation>
    </message>
    <message>
        <source>The mail program ended with error %1</source>
        <translation>E-posta programı %1 hatasıyla sona erdi</translation>
    </message>
    <message>
        <source>The mail server did not take the mail</source>
        <translation>E-posta sunucusu e-postayı kabul etmedi</translation>
    </message>
    <message>
        <source>Exchange Web Services: not available on this platform</source>
        <translation>Exchange Web Services: bu platformda kullanılamıyor</translation>
    </message>
    <message>
        <source>Error sending mail. The attachment %1 does not exist.</source>
        <translation>E-posta gönderilirken hata oluştu. %1 eki mevcut değil.</translation>
    </message>
    <message>
        <source>Both To and From address must be filled in</source>
        <translation>Hem alıcı hem gönderen adresi doldurulmalıdır</translation>
    </message>
    <message>
        <source>To address is </source>
        <translation>Alıcı adresi: </translation>
    </message>
    <message>
        <source>From address is: </source>
        <translation>Gönderen adresi: </translation>
    </message>
    <message>
        <source>Error when sending e-mail:</source>
        <translation>E-posta gönderilirken hata:</translation>
    </message>
    <message>
        <source>Mails cannot be sent: the mail route %1 is not known</source>
        <translation>E-postalar gönderilemiyor: %1 e-posta yolu bilinmiyor</translation>
    </message>
</context>
<context>
    <name>TOrvantaEmailerCL</name>
    <message>
        <source>Beginning transmission</source>
        <translation>İletim başlıyor</translation>
    </message>
    <message>
        <source>Resolving host name</source>
        <translation>Sunucu adı çözümleniyor</translation>
    </message>
    <message>
        <source>Connecting to Sever</source>
        <translation>Sunucuya bağlanılıyor</translation>
    </message>
    <message>
        <source>Connection successfull</source>
        <translation>Bağlantı başarılı</translation>
    </message>
    <message>
        <source>Disconnecting from Server</source>
        <translation>Sunucu bağlantısı kesiliyor</translation>
    </message>
    <message>
        <source>Disconnection successfull</source>
        <translation>Bağlantı kesildi</translation>
    </message>
    <message>
        <source>Transfering message</source>
        <translation>İleti aktarılıyor</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>FTP Ready</source>
        <translation>FTP hazır</translation>
    </message>
    <message>
        <source>FTP Aborted</source>
        <translation>FTP iptal edildi</translation>
    </message>
    <message>
        <source>Ending transmission</source>
        <translation>İletim bitiyor</translation>
    </message>
    <message>
        <source>No mail server is set up.</source>
        <translation>Hiçbir e-posta sunucusu ayarlanmamış.</translation>
    </message>
    <message>
        <source>The mail has no recipient.</source>
        <translation>E-postanın alıcısı yok.</translation>
    </message>
    <message>
        <source>The mail server&apos;s login has no user name in the settings.</source>
        <translation>E-posta sunucusu girişinin ayarlarda kullanıcı adı yok.</translation>
    </message>
    <message>
        <source>An attachment of the mail could not be read.</source>
        <translation>E-postanın bir eki okunamadı.</translation>
    </message>
    <message>
        <source>The mail server could not be reached.</source>
        <translation>E-posta sunucusuna ulaşılamadı.</translation>
    </message>
    <message>
        <source>The mail server did not answer in time.</source>
        <translation>E-posta sunucusu zamanında yanıt vermedi.</translation>
    </message>
    <message>
        <source>The connection to the mail server was lost.</source>
        <translation>E-posta sunucusuyla bağlantı koptu.</translation>
    </message>
    <message>
        <source>The mail server offers no encrypted connection, so nothing was sent to it.</source>
        <translation>E-posta sunucusu şifreli bağlantı sunmuyor, bu yüzden ona hiçbir şey gönderilmedi.</translation>
    </message>
    <message>
        <source>The encrypted connection to the mail server could not be made: its certificate is not trusted or it refused the connection.</source>
        <translation>E-posta sunucusuyla şifreli bağlantı kurulamadı: sertifikasına güvenilmiyor ya da bağlantıyı reddetti.</translation>
    </message>
    <message>
        <source>The mail server refused the login.</source>
        <translation>E-posta sunucusu girişi reddetti.</translation>
    </message>
    <message>
        <source>The mail server refused the sender %1.</source>
        <translation>E-posta sunucusu %1 göndericisini reddetti.</translation>
    </message>
    <message>
        <source>The mail server refused the recipient %1.</source>
        <translation>E-posta sunucusu %1 alıcısını reddetti.</translation>
    </message>
    <message>
        <source>The mail server did not take the mail.</source>
        <translation>E-posta sunucusu e-postayı kabul etmedi.</translation>
    </message>
</context>
<context>
    <name>TOnlineImageType</name>
    <message>
        <source>Hotel</source>
        <translation>Otel</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Oda</translation>
    </message>
    <message>
        <source>Hall</source>
        <translation>Salon</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Ürün</translation>
    </message>
    <message>
        <source>Ware</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>SMTP Mail</source>
        <translation>SMTP postası</translation>
    </message>
    <message>
        <source>SMTP Signature</source>
        <translation>SMTP imzası</translation>
    </message>
</context>
<context>
    <name>TMailCL</name>
    <message>
        <source>No picture store is configured</source>
        <translation>Yapılandırılmış bir resim deposu yok</translation>
    </message>
    <message>
        <source>The picture store&apos;s password is not stored enciphered</source>
        <translation>Resim deposunun parolası şifreli olarak saklanmamış</translation>
    </message>
</context>
<context>
    <name>TFcuDLL</name>
    <message>
        <source>The fiscal control unit cannot be used. Check that its library is available and that the unit is available on the network.</source>
        <translation>Mali kontrol birimi kullanılamıyor. Kütüphanesinin mevcut olduğunu ve birimin ağda erişilebilir olduğunu kontrol edin.</translation>
    </message>
    <message>
        <source>The fiscal control unit has not yet answered an earlier call. Contact support.</source>
        <translation>Mali kontrol birimi önceki bir çağrıya henüz yanıt vermedi. Destek ile iletişime geçin.</translation>
    </message>
    <message>
        <source>The receipt is not registered: the fiscal control unit is not active.</source>
        <translation>Fiş kaydedilmedi: mali kontrol birimi etkin değil.</translation>
    </message>
    <message>
        <source>The fiscal control unit did not answer within %1 seconds.</source>
        <translation>Mali kontrol birimi %1 saniye içinde yanıt vermedi.</translation>
    </message>
</context>
<context>
    <name>TFcuHostLibrary</name>
    <message>
        <source>The helper program of the fiscal control unit %1 cannot be started: %2</source>
        <translation>Mali kontrol biriminin yardımcı programı %1 başlatılamıyor: %2</translation>
    </message>
    <message>
        <source>The fiscal control unit's library %1 could not be loaded: %2</source>
        <translation>Mali kontrol biriminin kitaplığı %1 yüklenemedi: %2</translation>
    </message>
    <message>
        <source>The fiscal control unit's library did not answer within %1 seconds and was stopped; the registration is refused.</source>
        <translation>Mali kontrol biriminin kitaplığı %1 saniye içinde yanıt vermedi ve durduruldu; kayıt reddedildi.</translation>
    </message>
    <message>
        <source>The fiscal control unit's library gave an answer that cannot be read; the registration is refused.</source>
        <translation>Mali kontrol biriminin kitaplığı okunamayan bir yanıt verdi; kayıt reddedildi.</translation>
    </message>
    <message>
        <source>The fiscal control unit's library ended unexpectedly; the registration is refused.</source>
        <translation>Mali kontrol biriminin kitaplığı beklenmedik şekilde sona erdi; kayıt reddedildi.</translation>
    </message>
</context>
<context>
    <name>TFcuSharedLibrary</name>
    <message>
        <source>The fiscal unit library %1 is refused: %2</source>
        <translation>Mali birim kitaplığı %1 reddedildi: %2</translation>
    </message>
</context>
<context>
    <name>TFolioItem</name>
    <message>
        <source>Folio: %1</source>
        <translation>Folyo: %1</translation>
    </message>
    <message>
        <source>Reference: %1</source>
        <translation>Referans: %1</translation>
    </message>
</context>
<context>
    <name>TFolioMX</name>
    <message>
        <source>(Limited access)</source>
        <translation>(Sınırlı erişim)</translation>
    </message>
    <message>
        <source>(Read only)</source>
        <translation>(Salt okunur)</translation>
    </message>
    <message>
        <source>(Recovered)</source>
        <translation>(Kurtarıldı)</translation>
    </message>
    <message>
        <source>Invoice (Folio : %1)</source>
        <translation>Fatura (Folyo : %1)</translation>
    </message>
    <message>
        <source>Invoice (Folio: %1  Bill: %2)</source>
        <translation>Fatura (Folyo: %1  Hesap: %2)</translation>
    </message>
    <message>
        <source>Ref : %1/%2</source>
        <translation>Ref : %1/%2</translation>
    </message>
    <message>
        <source>Room : %1</source>
        <translation>Oda : %1</translation>
    </message>
    <message>
        <source>Sales (Folio : %1)</source>
        <translation>Satış (Folyo : %1)</translation>
    </message>
    <message>
        <source>Table: %1; %2; %3 (Tbl/Chair-Type/Name;Ref;Folio)</source>
        <translation>Masa: %1; %2; %3 (Masa/Sandalye-Tür/Ad;Ref;Folyo)</translation>
    </message>
    <message>
        <source>to folio</source>
        <translation>folyoya</translation>
    </message>
    <message>
        <source>A gift certificate is sold as one piece a line.</source>
        <translation>Bir hediye çeki satır başına tek adet olarak satılır.</translation>
    </message>
</context>
<context>
    <name>TFolioXX</name>
    <message>
        <source>Function have not performed. Unknown reason.</source>
        <translation>İşlev gerçekleştirilmedi. Bilinmeyen neden.</translation>
    </message>
    <message>
        <source>Type a companyform (CF).</source>
        <translation>Bir şirket türü girin (CF).</translation>
    </message>
    <message>
        <source>The Hotel and Customer EAN Number must contain %s numeric characters.</source>
        <translation>Otel ve müşteri EAN numarası %s rakam içermelidir.</translation>
    </message>
    <message>
        <source>The Hotel and Customer EAN Number must contain from %d to %d numeric characters. If Customer EAN invalid Org No is used, which is also empty now</source>
        <translation>Otel ve müşteri EAN numarası %d ile %d arasında rakam içermelidir. Müşteri EAN geçersizse vergi numarası kullanılır, o da şu an boş</translation>
    </message>
    <message>
        <source>The Email is empty</source>
        <translation>E-posta boş</translation>
    </message>
    <message>
        <source>Customer (Address) update not allowed by already written bill.<byte value="xd"/>Cancel bill to update address info.</source>
        <translation>Fatura zaten yazıldığı için müşteri (adres) güncellenemez.<byte value="xd"/>Adres bilgisini güncellemek için faturayı iptal edin.</translation>
    </message>
    <message>
        <source>Type a lastname.</source>
        <translation>Bir soyadı girin.</translation>
    </message>
    <message>
        <source>Payment on Customer.Address definition is missing.</source>
        <translation>Müşteri adresinde ödeme tanımı eksik.</translation>
    </message>
    <message>
        <source>The customer does not exist.</source>
        <translation>Müşteri mevcut değil.</translation>
    </message>
    <message>
        <source>The receipt containing credit card transactions can not be cancelled.</source>
        <translation>Kredi kartı işlemleri içeren fatura iptal edilemez.</translation>
    </message>
    <message>
        <source>The receipt can only be cancelled at the same day as printed.</source>
        <translation>Fatura yalnızca yazdırıldığı gün iptal edilebilir.</translation>
    </message>
    <message>
        <source>Related Invoice found. Action not allowed.</source>
        <translation>İlişkili fatura bulundu. İşleme izin verilmiyor.</translation>
    </message>
    <message>
        <source>Missing &quot;Bank Creditor number&quot; (Hotelsetup/Basic/Name &amp; Address) needed for creation of &quot;ledger invoice identifikation (FI)&quot; number!<byte value="xd"/>Please contact your administrator within normal working hours.</source>
        <translation>"Banka alacaklı numarası" (Otel ayarları/Temel/Ad ve adres) eksik; "fatura kimliği (FI)" numarası için gerekli!<byte value="xd"/>Lütfen mesai saatleri içinde yöneticinize başvurun.</translation>
    </message>
    <message>
        <source>Balance and Tax accounts Total = %f differ from Result accounts Total=%f (Folio=%d, Receipt=%d)</source>
        <translation>Bilanço ve vergi hesapları toplamı = %f, sonuç hesapları toplamından = %f farklı (Folyo=%d, Fatura=%d)</translation>
    </message>
    <message>
        <source>Action not possible while receipt write is ongoing. Proceed by: Wait to finish, Approve or Cancel receipt. Reopen Folio. Restart Vendrix</source>
        <translation>Fatura yazılırken işlem yapılamaz. Devam etmek için: bitmesini bekleyin, faturayı onaylayın veya iptal edin. Folyoyu yeniden açın. Vendrix'i yeniden başlatın</translation>
    </message>
    <message>
        <source>Current user have restricted access rights to perform chosen function</source>
        <translation>Geçerli kullanıcının seçilen işlev için erişim hakları kısıtlı</translation>
    </message>
    <message>
        <source>Debit card not allowed. Only credit posts possible</source>
        <translation>Banka kartına izin verilmiyor. Yalnızca alacak kaydı yapılabilir</translation>
    </message>
    <message>
        <source>Unable to complete. Reason: there are still some charged open credit card transactions.<byte value="xd"/>Cancel or print of the bill on this reference needed before you can proceed.</source>
        <translation>Tamamlanamıyor. Neden: hâlâ tahsil edilmiş açık kredi kartı işlemleri var.<byte value="xd"/>Devam etmeden önce bu referanstaki fatura iptal edilmeli veya yazdırılmalı.</translation>
    </message>
    <message>
        <source>No Card to Cancel!<byte value="xd"/>(No transactions or all transactions are closed)</source>
        <translation>İptal edilecek kart yok!<byte value="xd"/>(İşlem yok veya tüm işlemler kapalı)</translation>
    </message>
    <message>
        <source>Open Credit Card Transactions still exists.<byte value="xd"/>Sales folio can not be closed before the credit card(s) are all cancelled or checked out!</source>
        <translation>Hâlâ açık kredi kartı işlemleri var.<byte value="xd"/>Tüm kartlar iptal edilmeden veya kapatılmadan satış folyosu kapatılamaz!</translation>
    </message>
    <message>
        <source>Unable to create folio. Possible cause: Reservation (address) is locked!</source>
        <translation>Folyo oluşturulamıyor. Olası neden: rezervasyon (adres) kilitli!</translation>
    </message>
    <message>
        <source>Creating new invoice on the chosen customer type not allowed!</source>
        <translation>Seçilen müşteri türünde yeni fatura oluşturulamaz!</translation>
    </message>
    <message>
        <source>FCU not ready/attached. Fiscal payment require FCU to be available/present.</source>
        <translation>Mali kontrol birimi hazır/bağlı değil. Mali ödeme için birimin mevcut olması gerekir.</translation>
    </message>
    <message>
        <source>The fiscal printer is locked by another user.</source>
        <translation>Mali yazıcı başka bir kullanıcı tarafından kilitlendi.</translation>
    </message>
    <message>
        <source>The fiscal printer is locked on terminal &apos;%s&apos; by program &apos;%s&apos;.<byte value="xd"/><byte value="xd"/>(spid %s; hpid %s)<byte value="xd"/>The printer is not avialible at the moment, please try later again.</source>
        <translation>Mali yazıcı '%s' terminalinde '%s' programı tarafından kilitlendi.<byte value="xd"/><byte value="xd"/>(spid %s; hpid %s)<byte value="xd"/>Yazıcı şu anda kullanılamıyor, lütfen daha sonra tekrar deneyin.</translation>
    </message>
    <message>
        <source>Cancel to complete fiscal payment by balancing the folio and writing receipt.<byte value="xd"/>Proceeding with close action will remove the incomplete fiscal payment and all following transactions.</source>
        <translation>Mali ödemeyi tamamlamak için iptal edin, folyoyu dengeleyip faturayı yazın.<byte value="xd"/>Kapatmaya devam ederseniz eksik mali ödeme ve sonraki tüm işlemler kaldırılır.</translation>
    </message>
    <message>
        <source>Creating Fiscal Printer document aborted. Maximum of 40 lines of ware transactions exceeded.</source>
        <translation>Mali yazıcı belgesi oluşturma durduruldu. En fazla 40 ürün satırı aşıldı.</translation>
    </message>
    <message>
        <source>Cash Drawer is Open or Unavailable. Please close or connect Drawer and retry your last action.</source>
        <translation>Para çekmecesi açık veya kullanılamıyor. Lütfen çekmeceyi kapatın veya bağlayın ve son işleminizi yeniden deneyin.</translation>
    </message>
    <message>
        <source>Fiscal printer allows one copy only and it is already registrated printed.</source>
        <translation>Mali yazıcı yalnızca bir kopyaya izin verir ve bu kopya zaten yazdırılmış olarak kayıtlı.</translation>
    </message>
    <message>
        <source>Reprint on receipts containing fiscal payments not allowed</source>
        <translation>Mali ödeme içeren faturalar yeniden yazdırılamaz</translation>
    </message>
    <message>
        <source>New Transactions on closed folios not possible.</source>
        <translation>Kapalı folyolara yeni işlem yapılamaz.</translation>
    </message>
    <message>
        <source>Action not allowed while folio is read only</source>
        <translation>Folyo salt okunurken bu işleme izin verilmez</translation>
    </message>
    <message>
        <source>System is setup not to allow the chosen customer type.</source>
        <translation>Sistem, seçilen müşteri türüne izin vermeyecek şekilde ayarlanmış.</translation>
    </message>
    <message>
        <source>Not allowed during separate bookeeping and folio instance hotel differs from login hotel.</source>
        <translation>Ayrı muhasebe kullanılırken folyonun oteli giriş yapılan otelden farklıysa izin verilmez.</translation>
    </message>
    <message>
        <source>The user is required to login to perform the action.</source>
        <translation>İşlemi yapmak için kullanıcının giriş yapması gerekir.</translation>
    </message>
    <message>
        <source>Kitchen printer required.</source>
        <translation>Mutfak yazıcısı gerekli.</translation>
    </message>
    <message>
        <source>Kitchen printer handler is undefined.</source>
        <translation>Mutfak yazıcısı işleyicisi tanımlı değil.</translation>
    </message>
    <message>
        <source>The source folio/reservation belongs to hotel &apos;%s&apos;.<byte value="xd"/>The destination folio/reservation belongs to hotel &apos;%s&apos;.<byte value="xd"/>You are logged on hotel &apos;%s&apos;.<byte value="xd"/><byte value="xd"/>Please log on the folio/reservation hotel to perform the action.<byte value="xd"/>(Move between hotels is not allowed if bookkeeping per hotel is enabled)<byte value="xd"/>(Soft yellow background color indicate that the area is read only).</source>
        <translation>Kaynak folyo/rezervasyon '%s' oteline ait.<byte value="xd"/>Hedef folyo/rezervasyon '%s' oteline ait.<byte value="xd"/>'%s' oteline giriş yaptınız.<byte value="xd"/><byte value="xd"/>İşlemi yapmak için folyonun/rezervasyonun oteline giriş yapın.<byte value="xd"/>(Otel bazında muhasebe açıkken oteller arası taşımaya izin verilmez)<byte value="xd"/>(Açık sarı arka plan, alanın salt okunur olduğunu gösterir).</translation>
    </message>
    <message>
        <source>Moving Ledger or Voucher transactions to a non Customer related folio is not allowed.<byte value="xd"/>The operation is aborted</source>
        <translation>Cari hesap veya kupon işlemleri müşteriyle ilişkili olmayan bir folyoya taşınamaz.<byte value="xd"/>İşlem durduruldu</translation>
    </message>
    <message>
        <source>This is a dayroom. No charging has been done.<byte value="xd"/>Do you wish to do this now?</source>
        <translation>Bu bir günlük oda. Henüz ücretlendirme yapılmadı.<byte value="xd"/>Şimdi yapmak ister misiniz?</translation>
    </message>
    <message>
        <source>Payment not granted</source>
        <translation>Ödeme onaylanmadı</translation>
    </message>
    <message>
        <source>Cause CreditCardFee ware in Fees Waregroup is missing the creditcard fee will not be posted.<byte value="xd"/>Please setup the Fees waregroup in management or remove the fee amount from creditcard to remove this warning.</source>
        <translation>Ücretler ürün grubunda kredi kartı ücreti ürünü eksik olduğundan kart ücreti kaydedilmeyecek.<byte value="xd"/>Bu uyarıyı kaldırmak için yönetimde Ücretler ürün grubunu ayarlayın veya karttaki ücret tutarını kaldırın.</translation>
    </message>
    <message>
        <source>Payment by credit card type not found. Credit card client auto deactivated by the system.</source>
        <translation>Kredi kartı türüyle ödeme bulunamadı. Kart istemcisi sistem tarafından otomatik olarak devre dışı bırakıldı.</translation>
    </message>
    <message>
        <source>Debit credit card is restricted!<byte value="xd"/>(optional rule in HotelSetup)</source>
        <translation>Banka kartı kısıtlı!<byte value="xd"/>(otel ayarlarında isteğe bağlı kural)</translation>
    </message>
    <message>
        <source>Unable to Charge Credit Card.</source>
        <translation>Kredi kartından tahsilat yapılamıyor.</translation>
    </message>
    <message>
        <source>Unable to Checkout Card.</source>
        <translation>Kart kapatılamıyor.</translation>
    </message>
    <message>
        <source>Credit limit reached.</source>
        <translation>Kredi limitine ulaşıldı.</translation>
    </message>
    <message>
        <source>Payment denied by setup</source>
        <translation>Ödeme ayarlar tarafından reddedildi</translation>
    </message>
    <message>
        <source>Folio balance is greater than used payment.</source>
        <translation>Folyo bakiyesi kullanılan ödemeden büyük.</translation>
    </message>
    <message>
        <source>Payment not allowed caused by &quot;Force customer on Invoice option&quot;</source>
        <translation>"Faturada müşteri zorunlu" seçeneği nedeniyle ödemeye izin verilmiyor</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Şehir</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Soyadı</translation>
    </message>
    <message>
        <source>Zipcode</source>
        <translation>Posta kodu</translation>
    </message>
    <message>
        <source>Old ledger balance discovered. To proceed, remove ledger payments made before today.</source>
        <translation>Eski cari hesap bakiyesi bulundu. Devam etmek için bugünden önce yapılan cari ödemeleri kaldırın.</translation>
    </message>
    <message>
        <source>Ledger payment required.</source>
        <translation>Cari hesap ödemesi gerekli.</translation>
    </message>
    <message>
        <source>Payment not allowed caused by &quot;Force Customer.DebtorAccount option&quot;</source>
        <translation>"Müşteri borçlu hesabı zorunlu" seçeneği nedeniyle ödemeye izin verilmiyor</translation>
    </message>
    <message>
        <source>Action is not possible while charge payment is ongoing. Please wait on payment to finish.</source>
        <translation>Ödeme sürerken bu işlem yapılamaz. Lütfen ödemenin bitmesini bekleyin.</translation>
    </message>
    <message>
        <source>Deposit is not allowed on a %s reservation</source>
        <translation>%s rezervasyonda depozitoya izin verilmez</translation>
    </message>
    <message>
        <source>A linked guest reservation could not be found.</source>
        <translation>Bağlı bir misafir rezervasyonu bulunamadı.</translation>
    </message>
    <message>
        <source>Item not found in reservation departure collection</source>
        <translation>Öğe rezervasyonun çıkış listesinde bulunamadı</translation>
    </message>
    <message>
        <source>Subreservations need to be checked out first.</source>
        <translation>Önce alt rezervasyonların çıkışı yapılmalı.</translation>
    </message>
    <message>
        <source>Unable to checkout the reservation.<byte value="xd"/>Please remove the remaining table reservations (cancel table reservations if not needed).</source>
        <translation>Rezervasyonun çıkışı yapılamıyor.<byte value="xd"/>Lütfen kalan masa rezervasyonlarını kaldırın (gerekmiyorsa masa rezervasyonlarını iptal edin).</translation>
    </message>
    <message>
        <source>Transaction accounts on folio %d are not in balance.</source>
        <translation>%d numaralı folyodaki işlem hesapları dengede değil.</translation>
    </message>
    <message>
        <source>You cannot Checkout. All folios need to be in balance.</source>
        <translation>Çıkış yapamazsınız. Tüm folyoların dengede olması gerekir.</translation>
    </message>
    <message>
        <source>EInvoice totals not in balance. Possible cause: receipt layout. Contact your System Administrator</source>
        <translation>E-fatura toplamları dengede değil. Olası neden: fatura düzeni. Sistem yöneticinize başvurun</translation>
    </message>
    <message>
        <source>The folio is closed and contains unprinted transactions. The folio need to be settled.<byte value="xd"/>Do you wish to print the bill now?</source>
        <translation>Folyo kapalı ve yazdırılmamış işlemler içeriyor. Folyonun kapatılması gerekiyor.<byte value="xd"/>Faturayı şimdi yazdırmak ister misiniz?</translation>
    </message>
    <message>
        <source>You can not perform the action because there are still unprinted transactions on the %s.</source>
        <translation>%s üzerinde hâlâ yazdırılmamış işlemler olduğu için işlemi yapamazsınız.</translation>
    </message>
    <message>
        <source>Action cancelled because unprinted transactions are discovered.<byte value="xd"/>(Zero price transactions can by enabling a basic setting be ignored)<byte value="xd"/>(Invoice printed required on OutOfHouse, NoShow and Cancelled reservations)</source>
        <translation>Yazdırılmamış işlemler bulunduğu için işlem iptal edildi.<byte value="xd"/>(Sıfır fiyatlı işlemler bir temel ayar açılarak yok sayılabilir)<byte value="xd"/>(Çıkış yapmış, gelmeyen ve iptal edilmiş rezervasyonlarda fatura yazdırılmış olmalı)</translation>
    </message>
    <message>
        <source>Selection consisting of items from several views or none, is invalid.</source>
        <translation>Birden fazla görünümden öğe içeren veya boş seçim geçersiz.</translation>
    </message>
    <message>
        <source>Unable to create transaction in database</source>
        <translation>İşlem veritabanında oluşturulamıyor</translation>
    </message>
    <message>
        <source>Unable to create transaction. Validation not passed</source>
        <translation>İşlem oluşturulamıyor. Doğrulama başarısız</translation>
    </message>
    <message>
        <source>Consumption not charged since %s. Proceed with checkout?</source>
        <translation>%s tarihinden beri tüketim ücretlendirilmedi. Çıkışa devam edilsin mi?</translation>
    </message>
    <message>
        <source>Recieved Deposit transaction changes require the reservation to be inhouse or outofhouse</source>
        <translation>Alınan depozito değişiklikleri için rezervasyonun konaklıyor veya çıkış yapmış olması gerekir</translation>
    </message>
    <message>
        <source>Attention person is required by eInvoice</source>
        <translation>E-fatura için ilgili kişi gerekli</translation>
    </message>
    <message>
        <source>Invoice Number (identifier) is required by eInvoice</source>
        <translation>E-fatura için fatura numarası (tanımlayıcı) gerekli</translation>
    </message>
    <message>
        <source>Either Hotel.KID or Customer.Debitor No. are required by E-Invoice</source>
        <translation>E-fatura için otelin KID'i veya müşterinin borçlu numarası gerekli</translation>
    </message>
    <message>
        <source>Hotel Bank Account is required by E-Invoice. Flag A and B in SalesChannel/Hotel is used for the purpose.</source>
        <translation>E-fatura için otelin banka hesabı gerekli. Bunun için satış kanalı/oteldeki A ve B işaretleri kullanılır.</translation>
    </message>
    <message>
        <source>Error Global Gift Certificate</source>
        <translation>Genel hediye çeki hatası</translation>
    </message>
    <message>
        <source>Unable to perform requested operation. Contact your System Administrator (Look in Logs for details)</source>
        <translation>İstenen işlem yapılamıyor. Sistem yöneticinize başvurun (ayrıntılar için günlüklere bakın)</translation>
    </message>
    <message>
        <source>Payment not accessible from current department. Login to an department with access rigts to (counter)post payment (setup in Managment.Ware.CD field).</source>
        <translation>Ödeme geçerli bölümden kullanılamıyor. Ödemeyi (ters) kaydetme hakkı olan bir bölüme giriş yapın (yönetimde ürünün CD alanında ayarlanır).</translation>
    </message>
    <message>
        <source>Action is not possible while listed required sideorders are ongoing (%s)</source>
        <translation>Listelenen zorunlu yan siparişler sürerken bu işlem yapılamaz (%s)</translation>
    </message>
    <message>
        <source>Unable to retrieve data</source>
        <translation>Veriler alınamıyor</translation>
    </message>
    <message>
        <source>FCU is not ready/attached. Cash register deactivated, following Tax authorities requirements.</source>
        <translation>Mali kontrol birimi hazır/bağlı değil. Vergi idaresinin gereklerine göre yazar kasa devre dışı bırakıldı.</translation>
    </message>
    <message>
        <source>(Change User or Restart Vendrix to reactivate Fiscal system)</source>
        <translation>(Mali sistemi yeniden etkinleştirmek için kullanıcı değiştirin veya Vendrix'i yeniden başlatın)</translation>
    </message>
    <message>
        <source>Payment not granted by loyalty founds<byte value="xd"/>(Folio=%d;Card=%s;Email=%s;AmountIn=%m;ACredit=%m)<byte value="xd"/>(RCode=%d;RText=%s)<byte value="xd"/></source>
        <translation>Ödeme sadakat puanlarıyla onaylanmadı<byte value="xd"/>(Folyo=%d;Kart=%s;E-posta=%s;Tutar=%m;Kredi=%m)<byte value="xd"/>(RKod=%d;RMetin=%s)<byte value="xd"/></translation>
    </message>
    <message>
        <source>The fiscal printer job result is missing. The bill is considered not written(call failed: %s)</source>
        <translation>Mali yazıcı işinin sonucu eksik. Fatura yazılmamış sayılır (çağrı başarısız: %s)</translation>
    </message>
    <message>
        <source>Fiscal file name information not availible</source>
        <translation>Mali dosya adı bilgisi mevcut değil</translation>
    </message>
    <message>
        <source>folio</source>
        <translation>folyo</translation>
    </message>
    <message>
        <source>reservation</source>
        <translation>rezervasyon</translation>
    </message>
    <message>
        <source>Recieved deposit have to be reversed (refund not supported)</source>
        <translation>Alınan depozito ters kaydedilmelidir (iade desteklenmiyor)</translation>
    </message>
    <message>
        <source>%s to ref. %s, %s</source>
        <translation>%s ref. %s numarasına, %s</translation>
    </message>
    <message>
        <source>%s to room %d, %s</source>
        <translation>%s %d numaralı odaya, %s</translation>
    </message>
    <message>
        <source>Folios not paid and billed: %s</source>
        <translation>Ödenmemiş ve faturalanmamış folyolar: %s</translation>
    </message>
    <message>
        <source>The fiscal one-copy rule refuses it: a bill with a fiscal payment may be printed once more only as its one copy (Bill Copy), never reprinted.</source>
        <translation>Tek kopya mali kuralı buna izin vermez: mali ödeme içeren bir fatura yalnızca bir kez daha, tek kopyası olarak (Fatura kopyası) yazdırılabilir, asla yeniden yazdırılamaz.</translation>
    </message>
</context>
<context>
    <name>TFolioFX</name>
    <message>
        <source>Balance and Tax accounts Total = %f differ from Result accounts Total=%f (Folio=%d, Receipt=%d)</source>
        <translation>Bilanço ve vergi hesapları toplamı = %f, sonuç hesapları toplamından=%f farklı (Folyo=%d, Fiş=%d)</translation>
    </message>
</context>
<context>
    <name>TFolioKL</name>
    <message>
        <source>Hotel name</source>
        <translation>Otel adı</translation>
    </message>
    <message>
        <source>Bill</source>
        <translation>Adisyon</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Fatura</translation>
    </message>
    <message>
        <source>Folio</source>
        <translation>Folyo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Refer.</source>
        <translation>Ref.</translation>
    </message>
    <message>
        <source>Gst</source>
        <translation>Misafir</translation>
    </message>
    <message>
        <source>Rm</source>
        <translation>Oda</translation>
    </message>
    <message>
        <source>Cust.</source>
        <translation>Müşteri</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Soyad</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>Posta kodu</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Şehir</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Masa</translation>
    </message>
    <message>
        <source>Chair</source>
        <translation>Sandalye</translation>
    </message>
    <message>
        <source>Arrival Date</source>
        <translation>Giriş tarihi</translation>
    </message>
    <message>
        <source>Departure Date</source>
        <translation>Çıkış tarihi</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Owner House No</source>
        <translation>Mal sahibi ev no</translation>
    </message>
    <message>
        <source>Cpr. No</source>
        <translation>Kimlik no</translation>
    </message>
    <message>
        <source>Debtor No</source>
        <translation>Borçlu no</translation>
    </message>
    <message>
        <source>EAN No</source>
        <translation>EAN no</translation>
    </message>
    <message>
        <source>Debtor Acc.</source>
        <translation>Borçlu hesabı</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Bakiye</translation>
    </message>
    <message>
        <source>AltRes</source>
        <translation>Alt. rez.</translation>
    </message>
</context>
<context>
    <name>vendrix::TFolioCX</name>
    <message>
        <source>Skipped (%s): Restricted access for checkout of owner house items.</source>
        <translation>Atlandı (%s): Mal sahibi evi kalemlerinin çıkışı için kısıtlı erişim.</translation>
    </message>
    <message>
        <source>Skipped (%s): Restricted access for checkout of ordinary items.</source>
        <translation>Atlandı (%s): Normal kalemlerin çıkışı için kısıtlı erişim.</translation>
    </message>
    <message>
        <source>Succes (%s): Checkout done.</source>
        <translation>Başarılı (%s): Çıkış yapıldı.</translation>
    </message>
    <message>
        <source>Skipped (%s): </source>
        <translation>Atlandı (%s): </translation>
    </message>
    <message>
        <source>Unable to checkout (%s).</source>
        <translation>Çıkış yapılamıyor (%s).</translation>
    </message>
    <message>
        <source>Ref. No: %s. Please note that the Namelist is not created.<byte value="xd"/>
You have to create the namelist before precharge!</source>
        <translation>Ref. No: %s. İsim listesinin oluşturulmadığını unutmayın.<byte value="xd"/>
Ön ödemeden önce isim listesini oluşturmalısınız!</translation>
    </message>
    <message>
        <source>Please confirm the cancellation.</source>
        <translation>Lütfen iptali onaylayın.</translation>
    </message>
    <message>
        <source>You are about to Cancel Bill. How do you wish to proceed?</source>
        <translation>Faturayı iptal etmek üzeresiniz. Nasıl devam etmek istiyorsunuz?</translation>
    </message>
    <message>
        <source>Yes - Create Credit Nota with same payment mean. (Some payment means are not supported like Transfer, Deposit, GiftCertificate &amp; Fiscal payments)</source>
        <translation>Evet - Aynı ödeme aracıyla alacak dekontu oluştur. (Transfer, depozito, hediye çeki ve mali ödemeler gibi bazı ödeme araçları desteklenmez)</translation>
    </message>
    <message>
        <source>No - Creates counter posts only. User able to modify content.</source>
        <translation>Hayır - Yalnızca karşı kayıtlar oluşturur. Kullanıcı içeriği değiştirebilir.</translation>
    </message>
    <message>
        <source>Cancel - Cancels the action.</source>
        <translation>İptal - İşlemi iptal eder.</translation>
    </message>
    <message>
        <source>Ignore - Cancel Today printed Bill.</source>
        <translation>Yoksay - Bugün yazdırılan faturayı iptal et.</translation>
    </message>
    <message>
        <source>The bill was not cancelled.</source>
        <translation>Fatura iptal edilmedi.</translation>
    </message>
    <message>
        <source>Charge is not possible. Select a room folio to charge the room expense.</source>
        <translation>Ücretlendirme mümkün değil. Oda giderini ücretlendirmek için bir oda folyosu seçin.</translation>
    </message>
    <message>
        <source>Access to reservation is restricted!<byte value="xd"/><byte value="xd"/>Either is reservation not yet saved or access is deliberately denied.</source>
        <translation>Rezervasyona erişim kısıtlı!<byte value="xd"/><byte value="xd"/>Rezervasyon henüz kaydedilmedi ya da erişim bilerek engellendi.</translation>
    </message>
    <message>
        <source>Access to reservation (Ref: %s) is restricted!<byte value="xd"/><byte value="xd"/>Either is reservation not yet saved or access is deliberately denied.</source>
        <translation>Rezervasyona (Ref: %s) erişim kısıtlı!<byte value="xd"/><byte value="xd"/>Rezervasyon henüz kaydedilmedi ya da erişim bilerek engellendi.</translation>
    </message>
    <message>
        <source>Creating new invoice on the chosen customer type not allowed!</source>
        <translation>Seçilen müşteri türünde yeni fatura oluşturulamaz!</translation>
    </message>
    <message>
        <source>Invalid reservation signature (Ref: %s)<byte value="xd"/><byte value="xd"/>No ressources (neither rooms, halls nor tables). Booking issue!</source>
        <translation>Geçersiz rezervasyon imzası (Ref: %s)<byte value="xd"/><byte value="xd"/>Kaynak yok (ne oda, ne salon ne de masa). Rezervasyon sorunu!</translation>
    </message>
    <message>
        <source>Orvanta have encountered a lock.</source>
        <translation>Orvanta bir kilitle karşılaştı.</translation>
    </message>
    <message>
        <source>Could not check whether another user has the folio open: the database did not answer. The folio is opened read only.</source>
        <translation>Folyonun başka bir kullanıcı tarafından açık olup olmadığı denetlenemedi: veritabanı yanıt vermedi. Folyo salt okunur açılıyor.</translation>
    </message>
    <message>
        <source>Please cofirm Refund?<byte value="xd"/>Yes - Do refund using online payment module and create counter post in Orvanta<byte value="xd"/>No - Delete selected payment transaction in Orvanta only<byte value="xd"/>Cancel - cancel both parts of action.</source>
        <translation>İade onaylansın mı?<byte value="xd"/>Evet - Çevrimiçi ödeme modülüyle iade et ve Orvanta&apos;da karşı kayıt oluştur<byte value="xd"/>Hayır - Seçili ödeme işlemini yalnızca Orvanta&apos;da sil<byte value="xd"/>İptal - işlemin iki bölümünü de iptal et.</translation>
    </message>
    <message>
        <source>Searched receipt have been cancelled. Related folio found.<byte value="xd"/>For more information on subject, please search using the bill report.</source>
        <translation>Aranan fiş iptal edilmiş. İlgili folyo bulundu.<byte value="xd"/>Daha fazla bilgi için lütfen fatura raporunda arayın.</translation>
    </message>
    <message>
        <source>System is setup not to allow the chosen customer type.</source>
        <translation>Sistem, seçilen müşteri türüne izin vermeyecek şekilde ayarlanmış.</translation>
    </message>
    <message>
        <source>To open this folio type require project defined!</source>
        <translation>Bu folyo türünü açmak için bir proje tanımlanmalı!</translation>
    </message>
    <message>
        <source>Unable to create folio. Possible cause: Reservation (address) is locked!</source>
        <translation>Folyo oluşturulamıyor. Olası neden: rezervasyon (adres) kilitli!</translation>
    </message>
    <message>
        <source>Unable to retrieve data</source>
        <translation>Veriler alınamıyor</translation>
    </message>
    <message>
        <source>N-Tree interface message: %s (%d)</source>
        <translation>N-Tree arayüzü mesajı: %s (%d)</translation>
    </message>
    <message>
        <source>TFolioCX.SellTicket N-Tree interface message:<byte value="xd"/>%s</source>
        <translation>TFolioCX.SellTicket N-Tree arayüzü mesajı:<byte value="xd"/>%s</translation>
    </message>
    <message>
        <source>Cancel Card %s Response: %s (%d)<byte value="xd"/></source>
        <translation>Kart %s iptal yanıtı: %s (%d)<byte value="xd"/></translation>
    </message>
    <message>
        <source>N-Tree interface Cancel Card incomplete list: <byte value="xd"/></source>
        <translation>N-Tree arayüzü kart iptali eksik, liste: <byte value="xd"/></translation>
    </message>
    <message>
        <source>Printing process aborted.<byte value="xd"/><byte value="xd"/>The template &apos;%s&apos; for hotel &apos;%s&apos; not found.<byte value="xd"/><byte value="xd"/>%s</source>
        <translation>Yazdırma işlemi iptal edildi.<byte value="xd"/><byte value="xd"/>&apos;%s&apos; şablonu &apos;%s&apos; oteli için bulunamadı.<byte value="xd"/><byte value="xd"/>%s</translation>
    </message>
    <message>
        <source>The template &apos;%s&apos; or printer &apos;%s&apos; for document &apos;%s&apos; setup not found.<byte value="xd"/><byte value="xd"/>Proceed by selecting printer or <byte value="xd"/><byte value="xd"/>%s</source>
        <translation>&apos;%s&apos; şablonu veya &apos;%s&apos; yazıcısı için &apos;%s&apos; belgesinin ayarı bulunamadı.<byte value="xd"/><byte value="xd"/>Yazıcı seçerek devam edin veya <byte value="xd"/><byte value="xd"/>%s</translation>
    </message>
    <message>
        <source>Printing process aborted.<byte value="xd"/><byte value="xd"/>The windows printer &apos;%s&apos; for document &apos;%s&apos; is not available.<byte value="xd"/>Printer might be not installed correctly.<byte value="xd"/><byte value="xd"/>%s</source>
        <translation>Yazdırma işlemi iptal edildi.<byte value="xd"/><byte value="xd"/>&apos;%s&apos; Windows yazıcısı &apos;%s&apos; belgesi için kullanılamıyor.<byte value="xd"/>Yazıcı doğru kurulmamış olabilir.<byte value="xd"/><byte value="xd"/>%s</translation>
    </message>
    <message>
        <source>Document &apos;%s&apos; direct printing is not setup in Orvanta. Proceed by selecting printer or <byte value="xd"/><byte value="xd"/>%s</source>
        <translation>&apos;%s&apos; belgesinin doğrudan yazdırılması Orvanta&apos;da ayarlanmamış. Yazıcı seçerek devam edin veya <byte value="xd"/><byte value="xd"/>%s</translation>
    </message>
    <message>
        <source>Online payments are not available</source>
        <translation>Çevrimiçi ödemeler kullanılamıyor</translation>
    </message>
    <message>
        <source>to room</source>
        <translation>odaya</translation>
    </message>
    <message>
        <source>owner folio</source>
        <translation>sahip foliosu</translation>
    </message>
    <message>
        <source>to ref.</source>
        <translation>ref.&apos;ye</translation>
    </message>
    <message>
        <source>Add bonuscard to the customer?</source>
        <translation>Bonus kartı müşteriye eklensin mi?</translation>
    </message>
    <message>
        <source>Your requested amount %g. Available amount for refund: %g. Total refunded amount: %g.<byte value="xd"/>%s</source>
        <translation>İstenen tutar %g. İade için kullanılabilir tutar: %g. Toplam iade edilen tutar: %g.<byte value="xd"/>%s</translation>
    </message>
    <message>
        <source>Captured availible amount %f</source>
        <translation>Tahsil edilen kullanılabilir tutar %f</translation>
    </message>
    <message>
        <source>Capture failed<byte value="xd"/>(%s - %s)</source>
        <translation>Tahsilat başarısız<byte value="xd"/>(%s - %s)</translation>
    </message>
    <message>
        <source>Use global gift certificate system?</source>
        <translation>Genel hediye çeki sistemi kullanılsın mı?</translation>
    </message>
    <message>
        <source>Not enough bonus points on customer.</source>
        <translation>Müşteride yeterli bonus puanı yok.</translation>
    </message>
    <message>
        <source>No bonus card registered on folio.</source>
        <translation>Folyoda kayıtlı bonus kartı yok.</translation>
    </message>
    <message>
        <source>Unable to perform requested operation. Contact your System Administrator (Look in Logs for details)</source>
        <translation>İstenen işlem gerçekleştirilemiyor. Sistem yöneticinize başvurun (ayrıntılar için günlüklere bakın)</translation>
    </message>
    <message>
        <source>Ware with barcode &apos;%s&apos; in department &apos;%s&apos; not found (Raw input barcode &apos;%s&apos;).<byte value="xd"/>Please update the ware supposed to have the barcode value on wares.advanced in management module.</source>
        <translation>&apos;%s&apos; barkodlu ürün &apos;%s&apos; bölümünde bulunamadı (okunan ham barkod &apos;%s&apos;).<byte value="xd"/>Lütfen bu barkodu taşıması gereken ürünü yönetim modülünde wares.advanced altında güncelleyin.</translation>
    </message>
    <message>
        <source>Room not inhouse</source>
        <translation>Oda konaklamada değil</translation>
    </message>
    <message>
        <source>A Hall which blocks all tables is booked<byte value="xd"/>Are you sure you wish to continue?</source>
        <translation>Tüm masaları bloke eden bir salon rezerve edildi<byte value="xd"/>Devam etmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>The Table and/or Chair is not created at %s on the hotel currently logged on.</source>
        <translation>Masa ve/veya sandalye, oturum açılan otelde %s tarihinde oluşturulmamış.</translation>
    </message>
    <message>
        <source>The Table and/or Chair is not created at %s</source>
        <translation>Masa ve/veya sandalye %s tarihinde oluşturulmamış</translation>
    </message>
    <message>
        <source>Please log on to check in the table.</source>
        <translation>Masayı kayıt etmek için lütfen oturum açın.</translation>
    </message>
    <message>
        <source>To open table reservations use Invoice button.</source>
        <translation>Masa rezervasyonlarını açmak için Fatura düğmesini kullanın.</translation>
    </message>
    <message>
        <source>A new table line can not be added to reservation because of the reservation status</source>
        <translation>Rezervasyon durumu nedeniyle rezervasyona yeni bir masa satırı eklenemez</translation>
    </message>
    <message>
        <source>A new table line can not be added to reservation because the table<byte value="xd"/>is not on the same hotel as the chosen reservation</source>
        <translation>Masa seçilen rezervasyonla aynı otelde olmadığından<byte value="xd"/>rezervasyona yeni bir masa satırı eklenemez</translation>
    </message>
    <message>
        <source>You are not allowed to transfer the selected amount</source>
        <translation>Seçilen tutarı transfer etme izniniz yok</translation>
    </message>
    <message>
        <source>Transfer not allowed</source>
        <translation>Transfere izin verilmiyor</translation>
    </message>
    <message>
        <source>You are only allowed to transfer an amount of %f</source>
        <translation>Yalnızca %f tutarında transfer yapabilirsiniz</translation>
    </message>
    <message>
        <source>No card terminal is installed here, so the card was not charged. Was it charged on a card terminal of its own? Yes posts it as a manual card payment.</source>
        <translation>Burada kart terminali kurulu değil, bu yüzden karttan çekim yapılmadı. Kart ayrı bir kart terminalinden mi çekildi? Evet, bunu manuel kart ödemesi olarak kaydeder.</translation>
    </message>
    <message>
        <source>The card terminal does not charge %1: the payment is bound to no card type, so the card was not charged. Was it charged on a card terminal of its own? Yes posts it as a manual card payment.</source>
        <translation>Kart terminali %1 tahsil etmez: ödeme hiçbir kart türüne bağlı değil, bu yüzden karttan tahsilat yapılmadı. Kendi başına bir kart terminalinde tahsil edildi mi? Evet, bunu manuel kart ödemesi olarak kaydeder.</translation>
    </message>
</context>
<context>
    <name>vendrix::TFolioClientHost</name>
    <message>
        <source>The folio window is not available.</source>
        <translation>Folyo penceresi kullanılamıyor.</translation>
    </message>
</context>
<context>
    <name>vendrix::TFolioXX</name>
    <message>
        <source>The bill could not be written.</source>
        <translation>Fatura yazılamadı.</translation>
    </message>
    <message>
        <source>Skipped (%s): Unable to create payment.</source>
        <translation>Atlandı (%s): Ödeme oluşturulamadı.</translation>
    </message>
    <message>
        <source>Skipped (%s): Folio not in balance.</source>
        <translation>Atlandı (%s): Folyo dengede değil.</translation>
    </message>
    <message>
        <source>Skipped (%s): Unable to write new bill.</source>
        <translation>Atlandı (%s): Yeni fatura yazılamadı.</translation>
    </message>
    <message>
        <source>Bill %1 is valid and paid, but it was not printed (%2). Print it again from the invoice list.</source>
        <translation>%1 numaralı fatura geçerli ve ödenmiş, ancak yazdırılamadı (%2). Fatura listesinden yeniden yazdırın.</translation>
    </message>
    <message>
        <source>Reservation %s with type of %s is not setup for processing by digital service (%s)</source>
        <translation>%s rezervasyonu (%s türünde) dijital hizmet tarafından işlenmek üzere ayarlanmamış (%s)</translation>
    </message>
    <message>
        <source>Bonus card may not be registered conference bills.</source>
        <translation>Bonus kart konferans faturalarına kaydedilemez.</translation>
    </message>
    <message>
        <source>Do you wish to register bonus card on all folios for this reservation?</source>
        <translation>Bonus kartı bu rezervasyonun tüm foliolarına kaydetmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>One or more folios failed to register with bonus card system.<byte value="xd"/>Please register the bonus card manually on the folio(s).</source>
        <translation>Bir veya daha fazla folio bonus kart sistemine kaydedilemedi.<byte value="xd"/>Lütfen bonus kartı folio(lar)a elle kaydedin.</translation>
    </message>
    <message>
        <source>A Bonus card allready exist on this folio.</source>
        <translation>Bu folioda zaten bir bonus kart var.</translation>
    </message>
    <message>
        <source>Bonus card is not assigned to customer.</source>
        <translation>Bonus kart bir müşteriye atanmamış.</translation>
    </message>
    <message>
        <source>Total Bonus Points: %0:.2f</source>
        <translation>Toplam bonus puanı: %0:.2f</translation>
    </message>
    <message>
        <source>Failed to get bonus point balance</source>
        <translation>Bonus puan bakiyesi alınamadı</translation>
    </message>
    <message>
        <source>Cannot remove BonusCard when folio has status Out of house/Cancelled/NoShow</source>
        <translation>Folio durumu Ayrıldı/İptal/Gelmedi iken bonus kart kaldırılamaz</translation>
    </message>
    <message>
        <source>Please confirm that you wish to remove the card from this folio</source>
        <translation>Lütfen kartı bu foliodan kaldırmak istediğinizi onaylayın</translation>
    </message>
    <message>
        <source>Do you wish to remove bonus card from all folios for this reservation?</source>
        <translation>Bonus kartı bu rezervasyonun tüm foliolarından kaldırmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Failed to remove bonus card!</source>
        <translation>Bonus kart kaldırılamadı!</translation>
    </message>
    <message>
        <source>You already have the Reservation open elsewhere and you are %s!</source>
        <translation>Rezervasyonu zaten başka bir yerde açtınız ve şu anda %s!</translation>
    </message>
    <message>
        <source>The Reservation is locked by user &apos;%s&apos; who is %s!</source>
        <translation>Rezervasyon &apos;%s&apos; kullanıcısı tarafından kilitlendi; kullanıcı şu anda %s!</translation>
    </message>
    <message>
        <source>The Reservation is locked by another user (%d).</source>
        <translation>Rezervasyon başka bir kullanıcı tarafından kilitlendi (%d).</translation>
    </message>
    <message>
        <source>Unhandled error occured when trying to lock reservation! Try again in a few moments.</source>
        <translation>Rezervasyon kilitlenirken beklenmeyen bir hata oluştu! Birkaç dakika sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>(Reservation and address information is read only and can not be changed on a locked reservation)</source>
        <translation>(Kilitli bir rezervasyonda rezervasyon ve adres bilgileri salt okunurdur ve değiştirilemez)</translation>
    </message>
    <message>
        <source>  Reception note:</source>
        <translation>  Resepsiyon notu:</translation>
    </message>
    <message>
        <source>  Folio note: (This may be shown on the bill)</source>
        <translation>  Folyo notu: (Faturada gösterilebilir)</translation>
    </message>
    <message>
        <source>The reception note was changed elsewhere while it was shown. Your changes were not saved; open the folio again to see the new note.</source>
        <translation>Resepsiyon notu gösterilirken başka bir yerde değiştirildi. Değişiklikleriniz kaydedilmedi; yeni notu görmek için folyoyu yeniden açın.</translation>
    </message>
    <message>
        <source>Bill %1 is valid and paid, but gift certificate %2 was not printed on printer %3 (%4). The certificate is issued and can be redeemed by its number.</source>
        <translation>Fatura %1 geçerli ve ödendi, ancak hediye çeki %2 %3 yazıcısında yazdırılamadı (%4). Hediye çeki düzenlendi ve numarasıyla kullanılabilir.</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormChange</name>
    <message>
        <source>Change</source>
        <translation>Para üstü</translation>
    </message>
    <message>
        <source>Folio</source>
        <translation>Folyo</translation>
    </message>
    <message>
        <source>Given</source>
        <translation>Alınan</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormChildBase</name>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Sil</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Yeni</translation>
    </message>
    <message>
        <source>Insert record</source>
        <translation>Kayıt ekle</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Düzenle</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Kaydet</translation>
    </message>
    <message>
        <source>S&amp;ave/Close</source>
        <translation>K&amp;aydet/Kapat</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Ka&amp;pat</translation>
    </message>
    <message>
        <source>You have limited access to this data.</source>
        <translation>Bu verilere sınırlı erişiminiz var.</translation>
    </message>
    <message>
        <source>Save/Close</source>
        <translation>Kaydet/Kapat</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Save changes before closing?</source>
        <translation>Kapatmadan önce değişiklikler kaydedilsin mi?</translation>
    </message>
    <message>
        <source>Do you wish to save data before closing?</source>
        <translation>Kapatmadan önce verileri kaydetmek istiyor musunuz?</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormExchangeConverter</name>
    <message>
        <source>Exchange Converter</source>
        <translation>Döviz çevirici</translation>
    </message>
    <message>
        <source>Click for Popup Menu</source>
        <translation>Açılır menü için tıklayın</translation>
    </message>
    <message>
        <source>Alt+Down Arrow for dropdown</source>
        <translation>Açılır liste için Alt+Aşağı ok</translation>
    </message>
    <message>
        <source> Amount</source>
        <translation> Tutar</translation>
    </message>
    <message>
        <source> From </source>
        <translation> Kaynak </translation>
    </message>
    <message>
        <source> To</source>
        <translation> Hedef</translation>
    </message>
    <message>
        <source> Result</source>
        <translation> Sonuç</translation>
    </message>
    <message>
        <source>&amp;Exchange</source>
        <translation>&amp;Döviz</translation>
    </message>
    <message>
        <source>&amp;Settlement</source>
        <translation>&amp;Hesap kapanışı</translation>
    </message>
    <message>
        <source>&amp;Product</source>
        <translation>Ü&amp;rün</translation>
    </message>
    <message>
        <source>&amp;Result</source>
        <translation>S&amp;onuç</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Ka&amp;pat</translation>
    </message>
    <message>
        <source>Default Countries</source>
        <translation>Varsayılan ülkeler</translation>
    </message>
    <message>
        <source>Swap Countries</source>
        <translation>Ülkeleri değiştir</translation>
    </message>
    <message>
        <source>Oanda Converter</source>
        <translation>Oanda çevirici</translation>
    </message>
    <message>
        <source>Valutakurser DK</source>
        <translation>Valutakurser DK</translation>
    </message>
    <message>
        <source>FX Top Converter</source>
        <translation>FX Top çevirici</translation>
    </message>
    <message>
        <source>Search by ISO code</source>
        <translation>ISO koduna göre ara</translation>
    </message>
    <message>
        <source>Search by country</source>
        <translation>Ülkeye göre ara</translation>
    </message>
    <message>
        <source>Save To currency</source>
        <translation>Hedef para birimini kaydet</translation>
    </message>
    <message>
        <source>Exchange rate is zero for </source>
        <translation>Döviz kuru sıfır: </translation>
    </message>
</context>
<context>
    <name>vendrix::TFormGuiOptionsVendrix</name>
    <message>
        <source>Vendrix Gui Options</source>
        <translation>Vendrix ekran seçenekleri</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Top bar</source>
        <translation>Üst çubuk</translation>
    </message>
    <message>
        <source>Side bars</source>
        <translation>Yan çubuklar</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Diğer</translation>
    </message>
    <message>
        <source>Button bars</source>
        <translation>Düğme çubukları</translation>
    </message>
    <message>
        <source>Folio</source>
        <translation>Folyo</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Fiş</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>İşlem</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapor</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>  Ware &amp; Payment button height</source>
        <translation>  Ürün ve ödeme düğmesi yüksekliği</translation>
    </message>
    <message>
        <source>   Ware grid button width</source>
        <translation>   Ürün tablosu düğme genişliği</translation>
    </message>
    <message>
        <source>Terminal options</source>
        <translation>Terminal seçenekleri</translation>
    </message>
    <message>
        <source>Device is tablet</source>
        <translation>Cihaz tablet</translation>
    </message>
    <message>
        <source>Show payments</source>
        <translation>Ödemeleri göster</translation>
    </message>
    <message>
        <source>Show calendar</source>
        <translation>Takvimi göster</translation>
    </message>
    <message>
        <source>Font options (from Staff)</source>
        <translation>Yazı tipi seçenekleri (personelden)</translation>
    </message>
    <message>
        <source>Edit Font</source>
        <translation>Yazı tipini düzenle</translation>
    </message>
    <message>
        <source>Vendrix buttons</source>
        <translation>Vendrix düğmeleri</translation>
    </message>
    <message>
        <source>Payment &amp; ware btn</source>
        <translation>Ödeme ve ürün düğmesi</translation>
    </message>
    <message>
        <source>  Folio grid zoom percent</source>
        <translation>  Folio tablosu yakınlaştırma yüzdesi</translation>
    </message>
    <message>
        <source>Table booking</source>
        <translation>Masa rezervasyonu</translation>
    </message>
    <message>
        <source>Folio column order</source>
        <translation>Folio sütun sırası</translation>
    </message>
    <message>
        <source>Show pending list</source>
        <translation>Bekleyen listeyi göster</translation>
    </message>
    <message>
        <source>Group by type</source>
        <translation>Türe göre grupla</translation>
    </message>
    <message>
        <source>Buttonbars options are about visibility of the buttons in various bars in Vendrix.</source>
        <translation>Düğme çubuğu seçenekleri, Vendrix&apos;teki çeşitli çubuklarda düğmelerin görünürlüğüyle ilgilidir.</translation>
    </message>
    <message>
        <source>Display options are about Ware and Payment buttons height (helps to hit the correct button) and likewise ware grid buttons width (show more text if needed)
Terminal only related options are regarding login options if the terminal is defined as tablet or not, wanted to show payment bar and use calendar or not
Last there are font options only related to the user for payment and ware bars and for all other buttons on bars in Vendrix</source>
        <translation>Görünüm seçenekleri, ürün ve ödeme düğmelerinin yüksekliği (doğru düğmeye basmayı kolaylaştırır) ve ürün tablosu düğmelerinin genişliği (gerekirse daha fazla metin gösterir) ile ilgilidir
Yalnızca terminale ait seçenekler girişle ilgilidir: terminalin tablet olup olmadığı, ödeme çubuğunun gösterilip gösterilmeyeceği ve takvimin kullanılıp kullanılmayacağı
Son olarak, yalnızca kullanıcıya ait ödeme ve ürün çubukları ile Vendrix&apos;teki diğer tüm çubuk düğmeleri için yazı tipi seçenekleri vardır</translation>
    </message>
    <message>
        <source>Folio zoom percent size the content of the folio grid down/up. And then there is tablet friendly designed column order.</source>
        <translation>Folio yakınlaştırma yüzdesi, folio tablosunun içeriğini küçültür veya büyütür. Ayrıca tablete uygun tasarlanmış bir sütun sırası vardır.</translation>
    </message>
    <message>
        <source>Tables settings can decide to show or hide the pending list on tables plan, and show table list grouped.</source>
        <translation>Masa ayarları, masa planında bekleyen listenin gösterilip gösterilmeyeceğini ve masa listesinin gruplanıp gruplanmayacağını belirler.</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormLanguageSelect</name>
    <message>
        <source>Please select language</source>
        <translation>Lütfen dil seçin</translation>
    </message>
    <message>
        <source>Language Selection</source>
        <translation>Dil Seçimi</translation>
    </message>
    <message>
        <source>Orvanta is now available in more languages. Please select your preferred language in the box below.</source>
        <translation>Orvanta artık daha fazla dilde kullanılabilir. Lütfen aşağıdaki kutudan tercih ettiğiniz dili seçin.</translation>
    </message>
    <message>
        <source>Preferred Language:</source>
        <translation>Tercih Edilen Dil:</translation>
    </message>
    <message>
        <source>English</source>
        <translation>İngilizce</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danca</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norveççe</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>İsveççe</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkçe</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormLogin</name>
    <message>
        <source>Login</source>
        <translation>Oturum aç</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>Card read failed. Please try again.</source>
        <translation>Kart okunamadı. Lütfen tekrar deneyin.</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormMain</name>
    <message>
        <source>You have a different preferred language than the previous user. It is currently not possible to change this at runtime.</source>
        <translation>Önceki kullanıcıdan farklı bir tercih edilen diliniz var. Program çalışırken dil değiştirmek şu anda mümkün değil.</translation>
    </message>
    <message>
        <source>Please exit the module and login via the Selector.</source>
        <translation>Lütfen modülden çıkın ve Selector üzerinden oturum açın.</translation>
    </message>
    <message>
        <source>We are sorry about this inconvenience!</source>
        <translation>Bu rahatsızlık için özür dileriz!</translation>
    </message>
    <message>
        <source>Cannot switch language! An unknown problem occured.</source>
        <translation>Dil değiştirilemiyor! Bilinmeyen bir sorun oluştu.</translation>
    </message>
    <message>
        <source>No printers available.</source>
        <translation>Kullanılabilir yazıcı yok.</translation>
    </message>
    <message>
        <source>Contact your System Administrator</source>
        <translation>Sistem yöneticinize başvurun</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Exit this Orvanta module</source>
        <translation>Bu Orvanta modülünden çık</translation>
    </message>
    <message>
        <source>You have no access to this part of Orvanta!</source>
        <translation>Orvanta&apos;nın bu bölümüne erişiminiz yok!</translation>
    </message>
    <message>
        <source>Loading other module</source>
        <translation>Diğer modül yükleniyor</translation>
    </message>
    <message>
        <source>The program %1 could not be started.</source>
        <translation>%1 programı başlatılamadı.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Kılavuz</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Sürüm notları</translation>
    </message>
    <message>
        <source>About Lumivert Orvanta</source>
        <translation>Lumivert Orvanta hakkında</translation>
    </message>
    <message>
        <source>Not logged in!</source>
        <translation>Oturum açılmadı!</translation>
    </message>
    <message>
        <source>Hotel: </source>
        <translation>Otel: </translation>
    </message>
    <message>
        <source>Department: </source>
        <translation>Departman: </translation>
    </message>
    <message>
        <source>User: </source>
        <translation>Kullanıcı: </translation>
    </message>
    <message>
        <source>Booking</source>
        <translation>Rezervasyon</translation>
    </message>
    <message>
        <source>Vendrix</source>
        <translation>Vendrix</translation>
    </message>
    <message>
        <source>Marketing</source>
        <translation>Pazarlama</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Yönetim</translation>
    </message>
    <message>
        <source>Hotel Setup</source>
        <translation>Otel ayarları</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Raporlar</translation>
    </message>
    <message>
        <source>Night audit</source>
        <translation>Gün sonu</translation>
    </message>
    <message>
        <source>%1 is not installed on this workstation.</source>
        <translation>%1 bu iş istasyonunda kurulu değil.</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Kurulu değil</translation>
    </message>
    <message>
        <source>No address: the setting %1 has none for the country code %2.</source>
        <translation>Adres yok: %1 ayarında %2 ülke kodu için adres yok.</translation>
    </message>
</context>
<context>
    <name>TFormMenu</name>
    <message>
        <source>Number series...</source>
        <translation>Numara serileri...</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Ayarlar</translation>
    </message>
    <message>
        <source>Output rules...</source>
        <translation>Çıktı kuralları...</translation>
    </message>
    <message>
        <source>Change project...</source>
        <translation>Projeyi değiştir...</translation>
    </message>
    <message>
        <source>&amp;Action</source>
        <translation>&amp;İşlem</translation>
    </message>
    <message>
        <source>Departments...</source>
        <translation>Departmanlar...</translation>
    </message>
    <message>
        <source>Invoice search...</source>
        <translation>Fatura arama...</translation>
    </message>
    <message>
        <source>X/Z report...</source>
        <translation>X/Z raporu...</translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>&amp;Raporlar</translation>
    </message>
    <message>
        <source>&amp;Hotel</source>
        <translation>&amp;Otel</translation>
    </message>
    <message>
        <source>Room list...</source>
        <translation>Oda listesi...</translation>
    </message>
    <message>
        <source>Room types...</source>
        <translation>Oda tipleri...</translation>
    </message>
    <message>
        <source>Tables overview...</source>
        <translation>Masa görünümü...</translation>
    </message>
    <message>
        <source>To-do list...</source>
        <translation>Yapılacaklar listesi...</translation>
    </message>
    <message>
        <source>Categories...</source>
        <translation>Kategoriler...</translation>
    </message>
    <message>
        <source>Settlement...</source>
        <translation>Hesap kapama...</translation>
    </message>
    <message>
        <source>Turnover...</source>
        <translation>Ciro...</translation>
    </message>
    <message>
        <source>Transactions...</source>
        <translation>İşlemler...</translation>
    </message>
    <message>
        <source>Customer card...</source>
        <translation>Müşteri kartı...</translation>
    </message>
    <message>
        <source>Gift certificate types...</source>
        <translation>Hediye çeki türleri...</translation>
    </message>
    <message>
        <source>Gift Certificate</source>
        <translation>Hediye çeki</translation>
    </message>
    <message>
        <source>Bill Batch...</source>
        <translation>Toplu fiş...</translation>
    </message>
    <message>
        <source>Bill per Customer...</source>
        <translation>Müşteri başına fişler...</translation>
    </message>
    <message>
        <source>Bill journal...</source>
        <translation>Fiş günlüğü...</translation>
    </message>
    <message>
        <source>Bill sum...</source>
        <translation>Fiş toplamı...</translation>
    </message>
    <message>
        <source>Gift Certificate...</source>
        <translation>Hediye çeki...</translation>
    </message>
    <message>
        <source>Bonus Points...</source>
        <translation>Bonus Puanları...</translation>
    </message>
    <message>
        <source>Accounts Receivable...</source>
        <translation>Alacaklar...</translation>
    </message>
    <message>
        <source>Product online priority...</source>
        <translation>Ürün çevrimiçi önceliği...</translation>
    </message>
    <message>
        <source>New task</source>
        <translation>Yeni görev</translation>
    </message>
    <message>
        <source>Find product</source>
        <translation>Ürün bul</translation>
    </message>
    <message>
        <source>Channel restrictions...</source>
        <translation>Kanal kısıtlamaları...</translation>
    </message>
    <message>
        <source>&amp;Channel</source>
        <translation>&amp;Kanal</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormSearchBasic</name>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormPluSearch</name>
    <message>
        <source>WARES</source>
        <translation>ÜRÜNLER</translation>
    </message>
    <message>
        <source>PLU NUMBERS</source>
        <translation>PLU NUMARALARI</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal</translation>
    </message>
    <message>
        <source>Gr.</source>
        <translation>Grup</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Fiyat</translation>
    </message>
    <message>
        <source>PLU</source>
        <translation>PLU</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Dakika</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormSelectWaregr</name>
    <message>
        <source>Select ware group</source>
        <translation>Mal grubu seç</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal</translation>
    </message>
    <message>
        <source> Ware groups</source>
        <translation> Mal grupları</translation>
    </message>
    <message>
        <source>Ware group</source>
        <translation>Mal grubu</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormSpecStartTime</name>
    <message>
        <source>Create new reservation...</source>
        <translation>Yeni rezervasyon oluştur...</translation>
    </message>
    <message>
        <source> Please enter a start time</source>
        <translation> Lütfen bir başlangıç saati girin</translation>
    </message>
    <message>
        <source> Start time: </source>
        <translation> Başlangıç saati: </translation>
    </message>
    <message>
        <source>End time: </source>
        <translation>Bitiş saati: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Save reservation and close form</source>
        <translation>Rezervasyonu kaydet ve pencereyi kapat</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Ka&amp;pat</translation>
    </message>
    <message>
        <source>Cancel changes and close form</source>
        <translation>Değişiklikleri iptal et ve pencereyi kapat</translation>
    </message>
</context>
<context>
    <name>TFormUserCashDesk</name>
    <message>
        <source>Register cash change in your cashbox?</source>
        <translation>Kasanızdaki bozuk parayı kaydetmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Several CashDesks found (Register by click in amount column). </source>
        <translation>Birden çok kasa bulundu (tutar sütununa tıklayarak kaydedin). </translation>
    </message>
    <message>
        <source>No User related Fiscal printer CashDesk found. </source>
        <translation>Kullanıcıya bağlı mali yazıcılı kasa bulunamadı. </translation>
    </message>
    <message>
        <source>Choose one by mouseclick or arrow keys and enter.</source>
        <translation>Fare tıklamasıyla ya da ok tuşları ve Enter ile birini seçin.</translation>
    </message>
    <message>
        <source>Setup of CashDesk relation in Staff needed.</source>
        <translation>Kasanın Personel bölümünde çalışana bağlanması gerekiyor.</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormUserCashDesk</name>
    <message>
        <source>Cashbox Login</source>
        <translation>Kasa girişi</translation>
    </message>
    <message>
        <source> Cashbox Login</source>
        <translation> Kasa girişi</translation>
    </message>
    <message>
        <source>Cashbox</source>
        <translation>Kasa</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Tutar</translation>
    </message>
    <message>
        <source>Register marking</source>
        <translation>Kasa işareti</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormWareXP</name>
    <message>
        <source>Wares</source>
        <translation>Ürünler</translation>
    </message>
    <message>
        <source>PLU</source>
        <translation>PLU</translation>
    </message>
    <message>
        <source>Ware</source>
        <translation>Ürün</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Fiyat</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Tea</source>
        <translation>Çay</translation>
    </message>
    <message>
        <source>Coffee</source>
        <translation>Kahve</translation>
    </message>
</context>
<context>
    <name>vendrix::TFrameFormHelper</name>
    <message>
        <source>Form Helper Frame</source>
        <translation>Form yardımcısı</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Üst</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Genişlik</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Yükseklik</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
</context>
<context>
    <name>vendrix::TFrameNoPad</name>
    <message>
        <source>Enter</source>
        <translation>Giriş</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>İPTAL</translation>
    </message>
    <message>
        <source>Number pad</source>
        <translation>Sayı tuş takımı</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Ondalık ayırıcı</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>İşaret değiştir</translation>
    </message>
</context>
<context>
    <name>vendrix::TFrameNoPadContinue</name>
    <message>
        <source>Continue...</source>
        <translation>Devam...</translation>
    </message>
</context>
<context>
    <name>vendrix::TFrameNoPadDyn</name>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
</context>
<context>
    <name>vendrix::TFromPasswordWarning</name>
    <message>
        <source>Change password</source>
        <translation>Parolayı değiştir</translation>
    </message>
    <message>
        <source>Change password.</source>
        <translation>Parolayı değiştirin.</translation>
    </message>
    <message>
        <source>Please type your new password below,<byte value="xd"/>
and repeat it for security reasons.<byte value="xd"/>
<byte value="xd"/>
Please notice you must choose a <byte value="xd"/>
NEW password</source>
        <translation>Lütfen yeni parolanızı aşağıya yazın<byte value="xd"/>
ve güvenlik için tekrarlayın.<byte value="xd"/>
<byte value="xd"/>
Lütfen <byte value="xd"/>
YENİ bir parola seçmeniz gerektiğini unutmayın</translation>
    </message>
    <message>
        <source> at at least %1 characters.</source>
        <translation> en az %1 karakter olmalıdır.</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Yeni parola</translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation>Parolayı tekrarla</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>The password could not be changed.</source>
        <translation>Parola değiştirilemedi.</translation>
    </message>
    <message>
        <source>First password</source>
        <translation>İlk parola</translation>
    </message>
    <message>
        <source>You have no password yet. Choose the password you will log in with.</source>
        <translation>Henüz parolanız yok. Oturum açarken kullanacağınız parolayı seçin.</translation>
    </message>
    <message>
        <source>Type the new password in both fields.</source>
        <translation>Yeni parolayı iki alana da yazın.</translation>
    </message>
    <message>
        <source>Repeat the new password.</source>
        <translation>Yeni parolayı tekrarlayın.</translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>İki parola birbirinden farklı.</translation>
    </message>
    <message>
        <source>The password needs at least %1 characters.</source>
        <translation>Parola en az %1 karakter olmalıdır.</translation>
    </message>
    <message>
        <source>The new password must differ from the current one.</source>
        <translation>Yeni parola mevcut paroladan farklı olmalıdır.</translation>
    </message>
</context>
<context>
    <name>THeader</name>
    <message>
        <source>Segment</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>Segmentler</translation>
    </message>
    <message>
        <source>P.O.S.</source>
        <translation>Satış noktası</translation>
    </message>
    <message>
        <source>Point of Sale</source>
        <translation>Satış noktası</translation>
    </message>
    <message>
        <source>Points of Sale</source>
        <translation>Satış noktaları</translation>
    </message>
    <message>
        <source>Purpose</source>
        <translation>Amaç</translation>
    </message>
    <message>
        <source>Purposes</source>
        <translation>Amaçlar</translation>
    </message>
    <message>
        <source>Purpose Code</source>
        <translation>Amaç kodu</translation>
    </message>
    <message>
        <source>Purpose Codes</source>
        <translation>Amaç kodları</translation>
    </message>
    <message>
        <source>Guest Type</source>
        <translation>Misafir tipi</translation>
    </message>
    <message>
        <source>Guest Types</source>
        <translation>Misafir tipleri</translation>
    </message>
    <message>
        <source>IADC passport no.</source>
        <translation>IADC pasaport no.</translation>
    </message>
    <message>
        <source>SE no.</source>
        <translation>SE numarası</translation>
    </message>
    <message>
        <source>SE no.s</source>
        <translation>SE numaraları</translation>
    </message>
    <message>
        <source>EAN no.</source>
        <translation>EAN no.</translation>
    </message>
    <message>
        <source>EAN no.s</source>
        <translation>EAN numaraları</translation>
    </message>
    <message>
        <source>IATA no.</source>
        <translation>IATA numarası</translation>
    </message>
    <message>
        <source>IATA no.s</source>
        <translation>IATA numaraları</translation>
    </message>
    <message>
        <source>Passport</source>
        <translation>Pasaport</translation>
    </message>
    <message>
        <source>Passports</source>
        <translation>Pasaportlar</translation>
    </message>
    <message>
        <source>Cost center</source>
        <translation>Masraf merkezi</translation>
    </message>
    <message>
        <source>Order Id.</source>
        <translation>Sipariş no.</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Misafir</translation>
    </message>
    <message>
        <source>Contact Person</source>
        <translation>İrtibat kişisi</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Agency</source>
        <translation>Acente</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Acente temsilcisi</translation>
    </message>
    <message>
        <source>Company Corp.</source>
        <translation>Firma grubu</translation>
    </message>
    <message>
        <source>Agency Corp.</source>
        <translation>Acente grubu</translation>
    </message>
    <message>
        <source>Sales Channel</source>
        <translation>Satış kanalı</translation>
    </message>
</context>
<context>
    <name>TIdentitySetupForm</name>
    <message>
        <source>The value %1 is not valid. Lowest possible is %2.</source>
        <translation>%1 değeri geçerli değil. En düşük olası değer %2.</translation>
    </message>
    <message>
        <source>The value %1 is to long for PaymentIdentificationLine on Bills (is limited to 6 digits).</source>
        <translation>%1 değeri adisyonlardaki ödeme tanımlama satırı için çok uzun (en fazla 6 hane).</translation>
    </message>
</context>
<context>
    <name>vendrix::TIdentitySetupForm</name>
    <message>
        <source>Identity Setup</source>
        <translation>Numara serileri</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Number series</source>
        <translation>Numara serisi</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Sayaç</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Otel</translation>
    </message>
    <message>
        <source>Hotel number</source>
        <translation>Otel numarası</translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation>Müşteri numarası</translation>
    </message>
    <message>
        <source>Bill numbers</source>
        <translation>Adisyon numaraları</translation>
    </message>
    <message>
        <source>Invoice numbers</source>
        <translation>Fatura numaraları</translation>
    </message>
    <message>
        <source>Reservation numbers</source>
        <translation>Rezervasyon numaraları</translation>
    </message>
    <message>
        <source>Cancellation numbers</source>
        <translation>İptal numaraları</translation>
    </message>
    <message>
        <source>Gift certificate numbers</source>
        <translation>Hediye çeki numaraları</translation>
    </message>
    <message>
        <source>Cash ids of the fiscal unit</source>
        <translation>Mali birimin kasa kimlikleri</translation>
    </message>
    <message>
        <source>Pre-bill numbers</source>
        <translation>Ön adisyon numaraları</translation>
    </message>
</context>
<context>
    <name>vendrix::TLoginFrame</name>
    <message>
        <source>Invalid username or password.</source>
        <translation>Geçersiz kullanıcı adı veya parola.</translation>
    </message>
    <message>
        <source>&amp;Hotel:</source>
        <translation>&amp;Otel:</translation>
    </message>
    <message>
        <source>&amp;Department:</source>
        <translation>&amp;Departman:</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>&amp;Kullanıcı:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Parola:</translation>
    </message>
    <message>
        <source>P&amp;roject:</source>
        <translation>P&amp;roje:</translation>
    </message>
    <message>
        <source>Quick User Switch</source>
        <translation>Hızlı kullanıcı değiştirme</translation>
    </message>
    <message>
        <source>You do not have access to this part of Orvanta.</source>
        <translation>Orvanta&apos;nın bu bölümüne erişiminiz yok.</translation>
    </message>
    <message>
        <source>Your password has expired, do you wish to change it now ?</source>
        <translation>Parolanızın süresi doldu. Şimdi değiştirmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Your password has expired.</source>
        <translation>Parolanızın süresi doldu.</translation>
    </message>
    <message>
        <source>Contact your System Administrator</source>
        <translation>Sistem yöneticinize başvurun</translation>
    </message>
    <message>
        <source>An unknown error occurred.<byte value="xd"/>
Please try again or contact Orvanta Support.</source>
        <translation>Bilinmeyen bir hata oluştu.<byte value="xd"/>
Lütfen tekrar deneyin veya Orvanta Destek ile iletişime geçin.</translation>
    </message>
    <message>
        <source>Your password will expire in %1 days, do you wish to change it now ?</source>
        <translation>Parolanızın süresi %1 gün içinde dolacak. Şimdi değiştirmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>You don&apos;t have access to this hotel.</source>
        <translation>Bu otele erişiminiz yok.</translation>
    </message>
    <message>
        <source>You don&apos;t have access to this department.</source>
        <translation>Bu departmana erişiminiz yok.</translation>
    </message>
    <message>
        <source>%1 has no password yet: press OK and choose the first one.</source>
        <translation>%1 için henüz parola yok: Tamam&apos;a basın ve ilk parolayı seçin.</translation>
    </message>
    <message>
        <source>This login is locked after too many failed attempts.<byte value="xd"/>
Ask your supervisor to unlock it.</source>
        <translation>Bu oturum açma, çok fazla başarısız denemeden sonra kilitlendi.<byte value="xd"/>
Kilidi açması için yöneticinize başvurun.</translation>
    </message>
</context>
<context>
    <name>vendrix::TLookupEditDialog</name>
    <message>
        <source>Edit item</source>
        <translation>Öğeyi düzenle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>vendrix::TLookupEditPeriodDialog</name>
    <message>
        <source>Duration</source>
        <translation>Süre</translation>
    </message>
    <message>
        <source>Infinite</source>
        <translation>Süresiz</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Dönem</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bitiş</translation>
    </message>
</context>
<context>
    <name>vendrix::TLookupFrame</name>
    <message>
        <source>Manage items</source>
        <translation>Öğeleri yönet</translation>
    </message>
    <message>
        <source>Clear value</source>
        <translation>Değeri temizle</translation>
    </message>
    <message>
        <source>Clear value?</source>
        <translation>Değer temizlensin mi?</translation>
    </message>
</context>
<context>
    <name>vendrix::TLookupListDialog</name>
    <message>
        <source>Manage items</source>
        <translation>Öğeleri yönet</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ekle</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Düzenle</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Sil</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Delete record?</source>
        <translation>Kayıt silinsin mi?</translation>
    </message>
</context>
<context>
    <name>vendrix::TLookupListPeriodDialog</name>
    <message>
        <source>Show all</source>
        <translation>Tümünü göster</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Cash drawer is out of service. Activate Emergency mode?</source>
        <translation>Para çekmecesi hizmet dışı. Acil durum modu etkinleştirilsin mi?</translation>
    </message>
    <message>
        <source>Critical state reminder: Emergancy Mode On.<byte value="xd"/>Issue should be removed without unnecessary further delay.<byte value="xd"/>Leave Emergency mode?</source>
        <translation>Kritik durum hatırlatması: Acil durum modu açık.<byte value="xd"/>Sorun gereksiz gecikme olmadan giderilmelidir.<byte value="xd"/>Acil durum modundan çıkılsın mı?</translation>
    </message>
</context>
<context>
    <name>vendrix::TMainForm</name>
    <message>
        <source>Cashbox Login...</source>
        <translation>Kasa girişi...</translation>
    </message>
    <message>
        <source>Open Tray</source>
        <translation>Çekmeceyi aç</translation>
    </message>
    <message>
        <source>Minimize all windows</source>
        <translation>Tüm pencereleri simge durumuna küçült</translation>
    </message>
    <message>
        <source>Close all windows</source>
        <translation>Tüm pencereleri kapat</translation>
    </message>
    <message>
        <source>Not Charged</source>
        <translation>Tahsil edilmedi</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;Switch user</source>
        <translation>&amp;Kullanıcı değiştir</translation>
    </message>
    <message>
        <source>This hotel does not use the to-do list.</source>
        <translation>Bu otel yapılacaklar listesini kullanmıyor.</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Oturumu kapat</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Çıkış</translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <translation>&amp;Program</translation>
    </message>
    <message>
        <source>Booking</source>
        <translation>Rezervasyon</translation>
    </message>
    <message>
        <source>Vendrix</source>
        <translation>Vendrix</translation>
    </message>
    <message>
        <source>Marketing</source>
        <translation>Pazarlama</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Yönetim</translation>
    </message>
    <message>
        <source>Hotel Setup</source>
        <translation>Otel ayarları</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Raporlar</translation>
    </message>
    <message>
        <source>&amp;Action</source>
        <translation>&amp;Eylem</translation>
    </message>
    <message>
        <source>Card read failed. Please try again</source>
        <translation>Kart okunamadı. Lütfen tekrar deneyin</translation>
    </message>
    <message>
        <source>       Projectname: </source>
        <translation>       Proje adı: </translation>
    </message>
    <message>
        <source>       ProjectNumber: </source>
        <translation>       Proje numarası: </translation>
    </message>
    <message>
        <source>Unable to close all windows. Please remaining folios need to be closed separately.</source>
        <translation>Tüm pencereler kapatılamadı. Kalan folyolar ayrı ayrı kapatılmalıdır.</translation>
    </message>
    <message>
        <source>Real Delete</source>
        <translation>Kalıcı olarak sil</translation>
    </message>
    <message>
        <source>Nobody is logged in. Do you want to end Vendrix?</source>
        <translation>Oturum açmış kimse yok. Vendrix&apos;ten çıkmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Folio</source>
        <translation>Folyo</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Dil...</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Satış</translation>
    </message>
    <message>
        <source>New Sales</source>
        <translation>Yeni satış</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>Faturalar</translation>
    </message>
    <message>
        <source>Invoice plan</source>
        <translation>Fatura planı</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Fatura</translation>
    </message>
    <message>
        <source>Find folio/bill</source>
        <translation>Folio/hesap bul</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Odalar</translation>
    </message>
    <message>
        <source>Deparature plan</source>
        <translation>Ayrılış planı</translation>
    </message>
    <message>
        <source>Res</source>
        <translation>Rez</translation>
    </message>
    <message>
        <source>Find reservation</source>
        <translation>Rezervasyon bul</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Masalar</translation>
    </message>
    <message>
        <source>Tab-Rm</source>
        <translation>Masa-Oda</translation>
    </message>
    <message>
        <source>Find table/chair reservation</source>
        <translation>Masa/sandalye rezervasyonu bul</translation>
    </message>
    <message>
        <source>Bill</source>
        <translation>Hesap</translation>
    </message>
    <message>
        <source>Make Bill</source>
        <translation>Hesap çıkar</translation>
    </message>
    <message>
        <source>Checkout</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Kitchen</source>
        <translation>Mutfak</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Döviz</translation>
    </message>
    <message>
        <source>PreCharge</source>
        <translation>Ön tahsilat</translation>
    </message>
    <message>
        <source>Todo</source>
        <translation>Yapılacaklar</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Kullanıcı</translation>
    </message>
    <message>
        <source>Ware plan</source>
        <translation>Ürün planı</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Ödemeler</translation>
    </message>
    <message>
        <source>Currencies</source>
        <translation>Dövizler</translation>
    </message>
    <message>
        <source>Create payment...Wait!</source>
        <translation>Ödeme oluşturuluyor...Bekleyin!</translation>
    </message>
    <message>
        <source>Timeout from database, amount could not be posted on folio. Try again?<byte value="xd"/>Yes: Retry to create payment<byte value="xd"/>No: payment not stored in database.</source>
        <translation>Veritabanı zaman aşımı, tutar folyoya işlenemedi. Tekrar denensin mi?<byte value="xd"/>Evet: Ödemeyi yeniden oluşturmayı dene<byte value="xd"/>Hayır: ödeme veritabanına kaydedilmez.</translation>
    </message>
    <message>
        <source>You have to select a reson for the delete/reduction!</source>
        <translation>Silme/azaltma için bir neden seçmelisiniz!</translation>
    </message>
    <message>
        <source>Unknown error for note on delete/reduction!</source>
        <translation>Silme/azaltma notunda bilinmeyen hata!</translation>
    </message>
    <message>
        <source>Register cash change in your cashbox?</source>
        <translation>Kasanızdaki bozuk parayı kaydetmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>The petty cash could not be stored in the cash box.</source>
        <translation>Bozuk para kasaya kaydedilemedi.</translation>
    </message>
    <message>
        <source>%1
Price: %2</source>
        <translation>%1
Fiyat: %2</translation>
    </message>
    <message>
        <source>Selected ware does not belong to current department and cannot be posted upon department change. Please try again.</source>
        <translation>Seçilen ürün geçerli departmana ait değil ve departman değişikliğinden sonra kaydedilemez. Lütfen tekrar deneyin.</translation>
    </message>
    <message>
        <source>     Bill      </source>
        <translation>     Fatura      </translation>
    </message>
    <message>
        <source>&amp;Arrange</source>
        <translation>&amp;Düzenle</translation>
    </message>
    <message>
        <source>&amp;Minimize All</source>
        <translation>&amp;Tümünü simge durumuna küçült</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is default payment.</source>
        <translation>&quot;%1&quot; varsayılan ödemedir.</translation>
    </message>
    <message>
        <source>ATTENTION!</source>
        <translation>DİKKAT!</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Resim ekle</translation>
    </message>
    <message>
        <source>Balance with payment?</source>
        <translation>Ödeme ile denkleştirilsin mi?</translation>
    </message>
    <message>
        <source>Bill Copy</source>
        <translation>Fatura kopyası</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Cancel Cards</source>
        <translation>Kartları iptal et</translation>
    </message>
    <message>
        <source>Cancel: Cancel the checkout.</source>
        <translation>İptal: Çıkışı iptal et.</translation>
    </message>
    <message>
        <source>Charge Heat</source>
        <translation>Isıtma ücretlendir</translation>
    </message>
    <message>
        <source>Charge Product</source>
        <translation>Ürün ücretlendir</translation>
    </message>
    <message>
        <source>Charge power</source>
        <translation>Elektrik ücretlendir</translation>
    </message>
    <message>
        <source>Search for customer</source>
        <translation>Müşteri ara</translation>
    </message>
    <message>
        <source>EditCustomer</source>
        <translation>Müşteriyi düzenle</translation>
    </message>
    <message>
        <source>No Power ware defined. Can not charge Power.</source>
        <translation>Tanımlı elektrik ürünü yok. Elektrik ücretlendirilemez.</translation>
    </message>
    <message>
        <source>Checkout (Batch)</source>
        <translation>Çıkış (toplu)</translation>
    </message>
    <message>
        <source>Clear Output Rules Cache</source>
        <translation>Çıktı kuralları önbelleğini temizle</translation>
    </message>
    <message>
        <source>Credit CityTax</source>
        <translation>Şehir vergisini iade et</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Müşteri</translation>
    </message>
    <message>
        <source>Delete trans.</source>
        <translation>İşlemi sil</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>İndirim</translation>
    </message>
    <message>
        <source>EU required specifikation to the bill (On Invoices and reservations)</source>
        <translation>Faturaya AB&apos;nin istediği döküm (faturalarda ve rezervasyonlarda)</translation>
    </message>
    <message>
        <source>Early-Pay/Out</source>
        <translation>Erken öde/çık</translation>
    </message>
    <message>
        <source>Envirmnt Fee</source>
        <translation>Çevre ücreti</translation>
    </message>
    <message>
        <source>F&amp;olio</source>
        <translation>F&amp;olyo</translation>
    </message>
    <message>
        <source>Function is not supported.</source>
        <translation>İşlev desteklenmiyor.</translation>
    </message>
    <message>
        <source>Invoice Spec</source>
        <translation>Fatura dökümü</translation>
    </message>
    <message>
        <source>Mark All</source>
        <translation>Tümünü seç</translation>
    </message>
    <message>
        <source>Mark Wares</source>
        <translation>Ürün işaretle</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Taşı</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Çarp</translation>
    </message>
    <message>
        <source>New Folio</source>
        <translation>Yeni folyo</translation>
    </message>
    <message>
        <source>No:     Continue without payment = skip unbalanced folios</source>
        <translation>Hayır:  Ödemesiz devam et = dengesiz folyoları atla</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Not</translation>
    </message>
    <message>
        <source>Only Hall and Room reservations can have more than one folio / up to 4 folios (1/addresstype)</source>
        <translation>Yalnızca salon ve oda rezervasyonlarında birden fazla folyo olabilir / en fazla 4 folyo (adres türü başına 1)</translation>
    </message>
    <message>
        <source>Open Res</source>
        <translation>Rez. aç</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Diğer</translation>
    </message>
    <message>
        <source>Owner Balance</source>
        <translation>Sahip bakiyesi</translation>
    </message>
    <message>
        <source>Prebill</source>
        <translation>Ön fatura</translation>
    </message>
    <message>
        <source>Print Bill On Correction Only Rule</source>
        <translation>Faturayı yalnızca düzeltmede yazdır kuralı</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Fiş</translation>
    </message>
    <message>
        <source>Reprint</source>
        <translation>Yeniden yazdır</translation>
    </message>
    <message>
        <source>Reservations</source>
        <translation>Rezervasyonlar</translation>
    </message>
    <message>
        <source>Service Charge</source>
        <translation>Hizmet bedeli</translation>
    </message>
    <message>
        <source>Split amount</source>
        <translation>Tutarı böl</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Hesap dökümü</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>İşlem</translation>
    </message>
    <message>
        <source>Transaction accounts on folio %1 are not in balance.</source>
        <translation>%1 numaralı folyodaki işlem hesapları dengede değil.</translation>
    </message>
    <message>
        <source>Unable to perform requested operation. Contact your System Administrator (Look in Logs for details)</source>
        <translation>İstenen işlem yapılamıyor. Sistem yöneticinize başvurun (ayrıntılar için günlüklere bakın)</translation>
    </message>
    <message>
        <source>Use the default payment?</source>
        <translation>Varsayılan ödeme kullanılsın mı?</translation>
    </message>
    <message>
        <source>Yes:    Continue with payment (As next step, choose default or an payment from payment list at right)</source>
        <translation>Evet:   Ödemeyle devam et (sonra varsayılanı ya da sağdaki ödeme listesinden bir ödeme seçin)</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Yakınlaştır</translation>
    </message>
    <message>
        <source>Do you want to be able to change reservation?</source>
        <translation>Rezervasyonu değiştirebilmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Yes - Folio will be closed, and you are able to change reservation</source>
        <translation>Evet - Folyo kapatılır ve rezervasyonu değiştirebilirsiniz</translation>
    </message>
    <message>
        <source>No - Folio will remains open and you are only able to view reservation</source>
        <translation>Hayır - Folyo açık kalır ve rezervasyonu yalnızca görüntüleyebilirsiniz</translation>
    </message>
    <message>
        <source>Vendrix Main Form</source>
        <translation>Vendrix ana penceresi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-posta</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Giriş</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Klavye</translation>
    </message>
    <message>
        <source>Change project</source>
        <translation>Projeyi değiştir</translation>
    </message>
    <message>
        <source>Cashbox</source>
        <translation>Kasa</translation>
    </message>
    <message>
        <source>Toplist</source>
        <translation>En çok satanlar</translation>
    </message>
    <message>
        <source>Economy in Balance?</source>
        <translation>Ekonomi dengede mi?</translation>
    </message>
    <message>
        <source>Debtor All</source>
        <translation>Tüm borçlular</translation>
    </message>
    <message>
        <source>Debtor Deposit</source>
        <translation>Borçlu depozitosu</translation>
    </message>
    <message>
        <source>Inhouse Balance</source>
        <translation>Konaklayan bakiyesi</translation>
    </message>
    <message>
        <source>Inhouse Difference</source>
        <translation>Konaklayan farkı</translation>
    </message>
    <message>
        <source>Due deposit Balance</source>
        <translation>Vadesi gelen depozito bakiyesi</translation>
    </message>
    <message>
        <source>Wanted deposit Balance</source>
        <translation>İstenen depozito bakiyesi</translation>
    </message>
    <message>
        <source>Deposit Difference</source>
        <translation>Depozito farkı</translation>
    </message>
    <message>
        <source>Total Difference</source>
        <translation>Toplam fark</translation>
    </message>
    <message>
        <source>Post Dep Diff</source>
        <translation>Dep. farkını kaydet</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Yikes, it does not balance :-(</source>
        <translation>Eyvah, denge tutmuyor :-(</translation>
    </message>
    <message>
        <source>Flush This CC Terminal</source>
        <translation>Bu kart terminalini boşalt</translation>
    </message>
    <message>
        <source>Select CreditCard Terminal</source>
        <translation>Kredi kartı terminalini seç</translation>
    </message>
    <message>
        <source>Flush All CC Terminals</source>
        <translation>Tüm kart terminallerini boşalt</translation>
    </message>
    <message>
        <source>Card System - Reports and Receipts</source>
        <translation>Kart sistemi - raporlar ve fişler</translation>
    </message>
    <message>
        <source>Card System - Receipt Browser</source>
        <translation>Kart sistemi - fiş tarayıcısı</translation>
    </message>
    <message>
        <source>Open Logfile</source>
        <translation>Günlük dosyasını aç</translation>
    </message>
    <message>
        <source>Print CreditCard Receipt</source>
        <translation>Kredi kartı fişini yazdır</translation>
    </message>
    <message>
        <source>Find autocharge deposit logfile</source>
        <translation>Otomatik depozito tahsilatı günlük dosyasını bul</translation>
    </message>
    <message>
        <source>Open a sale before scanning a ware.</source>
        <translation>Bir ürünü taramadan önce bir satış açın.</translation>
    </message>
    <message>
        <source>View not posted did not succeded.</source>
        <translation>Kaydedilmemiş işlemlerin görüntülenmesi başarısız oldu.</translation>
    </message>
    <message>
        <source>No transfer payment is set up: the lines cannot be moved.</source>
        <translation>Aktarım ödemesi tanımlı değil: satırlar taşınamaz.</translation>
    </message>
    <message>
        <source>X/Z</source>
        <translation>X/Z</translation>
    </message>
    <message>
        <source>Electronic journal</source>
        <translation>Elektronik günlük</translation>
    </message>
    <message>
        <source>Settlement</source>
        <translation>Hesap kapama</translation>
    </message>
    <message>
        <source>Turnover</source>
        <translation>Ciro</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>İşlemler</translation>
    </message>
    <message>
        <source>Turnover per hour</source>
        <translation>Saatlik ciro</translation>
    </message>
    <message>
        <source>Turnover per Time Interval</source>
        <translation>Zaman aralığına göre ciro</translation>
    </message>
    <message>
        <source>Turnover per day</source>
        <translation>Günlük ciro</translation>
    </message>
    <message>
        <source>Turnover per month</source>
        <translation>Aylık ciro</translation>
    </message>
    <message>
        <source>Bill Batch</source>
        <translation>Toplu fiş</translation>
    </message>
    <message>
        <source>Bill nr.</source>
        <translation>Fiş no.</translation>
    </message>
    <message>
        <source>Teller report</source>
        <translation>Teller raporu</translation>
    </message>
    <message>
        <source>Gift Certificate</source>
        <translation>Hediye çeki</translation>
    </message>
    <message>
        <source>Debtor</source>
        <translation>Borçlu</translation>
    </message>
    <message>
        <source>Inhouse Debtors</source>
        <translation>Konaklayan borçlular</translation>
    </message>
    <message>
        <source>Transactions not posted</source>
        <translation>Aktarılmamış işlemler</translation>
    </message>
    <message>
        <source>Exec: %1</source>
        <translation>Çalıştırılıyor: %1</translation>
    </message>
    <message>
        <source>List folios with diff</source>
        <translation>Farkı olan folyoları listele</translation>
    </message>
    <message>
        <source>Bonus Points</source>
        <translation>Bonus Puanları</translation>
    </message>
    <message>
        <source>Accounts Receivable</source>
        <translation>Alacak hesapları</translation>
    </message>
    <message>
        <source>Auto Deposit</source>
        <translation>Otomatik depozito</translation>
    </message>
    <message>
        <source>Digital Reports</source>
        <translation>Dijital Raporlar</translation>
    </message>
    <message>
        <source>A sale is still open. Do you want to end Vendrix?</source>
        <translation>Hâlâ açık bir satış var. Vendrix&apos;ten çıkmak istiyor musunuz?</translation>
    </message>
</context>
<context>
    <name>TMainStatusBar</name>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Bağlantı kesildi</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Bağlandı</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Emergency Mode</source>
        <translation>Acil durum modu</translation>
    </message>
</context>
<context>
    <name>vendrix::TMainStatusBar</name>
    <message>
        <source>The database server cannot be reached; the till goes on when it is back.</source>
        <translation>Veritabanı sunucusuna ulaşılamıyor; kasa, sunucu geri geldiğinde devam eder.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Saat:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Sürüm:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Kullanıcı:</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Departman</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Otel</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Oturum</translation>
    </message>
    <message>
        <source>CashMR</source>
        <translation>KasaMR</translation>
    </message>
    <message>
        <source>CB: CashBox-State</source>
        <translation>KÇ: kasa çekmecesi durumu</translation>
    </message>
    <message>
        <source>StatePoolItemCount</source>
        <translation>Bağlantı havuzundaki sayı</translation>
    </message>
    <message>
        <source>User: </source>
        <translation>Kullanıcı: </translation>
    </message>
    <message>
        <source>Dep: </source>
        <translation>Dep.: </translation>
    </message>
    <message>
        <source>PC: </source>
        <translation>PC: </translation>
    </message>
    <message>
        <source>OS user</source>
        <translation>Sistem kullanıcısı</translation>
    </message>
    <message>
        <source>CashRM: </source>
        <translation>KasaRM: </translation>
    </message>
    <message>
        <source>On</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>CB</source>
        <translation>KÇ</translation>
    </message>
    <message>
        <source>StatePool</source>
        <translation>Bağlantı havuzu</translation>
    </message>
    <message>
        <source>Dept: </source>
        <translation>Dep.: </translation>
    </message>
    <message>
        <source>StatePool list (CSV): %1</source>
        <translation>Bağlantı havuzu (CSV): %1</translation>
    </message>
</context>
<context>
    <name>vendrix::TMasterPasswdDlg</name>
    <message>
        <source>Enter master password</source>
        <translation>Ana parolayı girin</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>vendrix::TNightAuditTimerForm</name>
    <message>
        <source>Current reservationstatus</source>
        <translation>Güncel rezervasyon durumu</translation>
    </message>
    <message>
        <source>Night audit or Web Update has been started. You have #SEC# seconds to react or the program will be shut down automaticly and you will loose all unsaved data.<byte value="xd"/>
<byte value="xd"/>
Press the button and then save your work. When all your work has been saved, exit the program normally.<byte value="xd"/>
<byte value="xd"/>
This message will appear every #SEC# seconds until the program has been shut down manually or automaticly.</source>
        <translation>Gün sonu veya web güncellemesi başlatıldı. Tepki vermek için #SEC# saniyeniz var; aksi halde program otomatik olarak kapatılacak ve kaydedilmemiş tüm veriler kaybolacak.<byte value="xd"/>
<byte value="xd"/>
Düğmeye basın ve ardından çalışmanızı kaydedin. Tüm çalışmanız kaydedildiğinde programdan normal şekilde çıkın.<byte value="xd"/>
<byte value="xd"/>
Bu mesaj, program elle veya otomatik olarak kapatılana kadar her #SEC# saniyede bir görünecek.</translation>
    </message>
    <message>
        <source>Night Audit or Web Update Warning</source>
        <translation>Gün sonu veya web güncellemesi uyarısı</translation>
    </message>
</context>
<context>
    <name>TOrvantaLog</name>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Module</source>
        <translation>Modül</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Kullanıcı</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Sınıf</translation>
    </message>
    <message>
        <source>Procedure</source>
        <translation>Prosedür</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Oturum</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Kimlik</translation>
    </message>
</context>
<context>
    <name>vendrix::TOrvantaLog</name>
    <message>
        <source>Orvanta Log</source>
        <translation>Orvanta günlüğü</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>TXT files (*.txt)</source>
        <translation>TXT dosyaları (*.txt)</translation>
    </message>
</context>
<context>
    <name>vendrix::TOrvantaSplash</name>
    <message>
        <source>Current item :</source>
        <translation>Geçerli öğe:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal</translation>
    </message>
</context>
<context>
    <name>TOutputRuleBaseMX</name>
    <message>
        <source>Value is required in %1.%2 field.</source>
        <translation>%1.%2 alanında bir değer gerekli.</translation>
    </message>
    <message>
        <source>The terminal &quot;%1&quot; has no row in Terminals: no output rule applies to it.</source>
        <translation>&quot;%1&quot; terminalinin Terminals tablosunda satırı yok: ona hiçbir çıktı kuralı uygulanmaz.</translation>
    </message>
</context>
<context>
    <name>vendrix::TOutputRuleClientForm</name>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Yazıcı</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Şablon</translation>
    </message>
    <message>
        <source>Invoice Layout</source>
        <translation>Fatura düzeni</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Ülke</translation>
    </message>
    <message>
        <source>Output Device</source>
        <translation>Çıktı aygıtı</translation>
    </message>
    <message>
        <source>Output Rule Dialog</source>
        <translation>Çıktı kuralları</translation>
    </message>
    <message>
        <source> Output Rule Dialog</source>
        <translation> Çıktı kuralları</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>S&amp;ave/OK</source>
        <translation>K&amp;aydet/Tamam</translation>
    </message>
    <message>
        <source>%1 (Table: %2; Field: %3)</source>
        <translation>%1 (tablo: %2; alan: %3)</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Created by program</source>
        <translation>Oluşturan program</translation>
    </message>
    <message>
        <source>Sort order</source>
        <translation>Sıralama</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Ödeme</translation>
    </message>
</context>
<context>
    <name>vendrix::TPeriodSelectionForm</name>
    <message>
        <source>Period selection</source>
        <translation>Dönem seçimi</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Başlangıç:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Bitiş:</translation>
    </message>
</context>
<context>
    <name>vendrix::TPersonnelSelectForm</name>
    <message>
        <source>Select Personnel</source>
        <translation>Personel seç</translation>
    </message>
    <message>
        <source>Personnel</source>
        <translation>Personel</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal</translation>
    </message>
</context>
<context>
    <name>vendrix::TPrinterForm</name>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Yazıcılar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Yol</translation>
    </message>
    <message>
        <source>Escape code</source>
        <translation>Kaçış kodu</translation>
    </message>
</context>
<context>
    <name>vendrix::TProjectCodeLookupEditDialog</name>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numara</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Renk</translation>
    </message>
</context>
<context>
    <name>vendrix::TProjectCodeLookupListDialog</name>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
</context>
<context>
    <name>TProjectCodesFX</name>
    <message>
        <source>No project</source>
        <translation>Proje yok</translation>
    </message>
</context>
<context>
    <name>vendrix::TStartScreen</name>
    <message>
        <source>Manual</source>
        <translation>Kılavuz</translation>
    </message>
    <message>
        <source>Video tips</source>
        <translation>Video ipuçları</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Destek</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>Bülten</translation>
    </message>
    <message>
        <source>Operation information</source>
        <translation>İşletim bilgileri</translation>
    </message>
    <message>
        <source>Booking</source>
        <translation>Rezervasyon</translation>
    </message>
    <message>
        <source>Marketing</source>
        <translation>Pazarlama</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Yönetim</translation>
    </message>
    <message>
        <source>Hotel Setup</source>
        <translation>Otel ayarları</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Raporlar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>The address of the video tips was copied to the clipboard:</source>
        <translation>Video ipuçlarının adresi panoya kopyalandı:</translation>
    </message>
</context>
<context>
    <name>TStartUp</name>
    <message>
        <source>Orvanta Vendrix is not able to connect to database!</source>
        <translation>Orvanta Vendrix veritabanına bağlanamıyor!</translation>
    </message>
    <message>
        <source>Orvanta Vendrix module is disabled!</source>
        <translation>Orvanta Vendrix modülü devre dışı!</translation>
    </message>
    <message>
        <source>Night Audit or Webupdate is running<byte value="xd"/>
Please wait until completion and try again later</source>
        <translation>Gün sonu veya web güncellemesi çalışıyor<byte value="xd"/>
Lütfen tamamlanmasını bekleyin ve daha sonra tekrar deneyin</translation>
    </message>
    <message>
        <source>Vendrix already runs on this workstation. The running copy is brought to the front.</source>
        <translation>Vendrix bu iş istasyonunda zaten çalışıyor. Çalışan kopya öne getiriliyor.</translation>
    </message>
</context>
<context>
    <name>TString</name>
    <message>
        <source>(Empty)</source>
        <translation>(Boş)</translation>
    </message>
    <message>
        <source>Wrong creditcard number:<byte value="xd"/><byte value="xd"/>Invalid characters in cardnumber!</source>
        <translation>Yanlış kredi kartı numarası:<byte value="xd"/><byte value="xd"/>Kart numarasında geçersiz karakterler!</translation>
    </message>
    <message>
        <source>Wrong creditcard number:<byte value="xd"/><byte value="xd"/>Unknown Card Type!</source>
        <translation>Yanlış kredi kartı numarası:<byte value="xd"/><byte value="xd"/>Bilinmeyen kart türü!</translation>
    </message>
    <message>
        <source>Wrong creditcard number:<byte value="xd"/><byte value="xd"/>Length is too long!</source>
        <translation>Yanlış kredi kartı numarası:<byte value="xd"/><byte value="xd"/>Numara çok uzun!</translation>
    </message>
    <message>
        <source>Wrong creditcard number:<byte value="xd"/><byte value="xd"/>Length is incorrect!</source>
        <translation>Yanlış kredi kartı numarası:<byte value="xd"/><byte value="xd"/>Uzunluk hatalı!</translation>
    </message>
    <message>
        <source>Wrong creditcard number:<byte value="xd"/><byte value="xd"/>Bad checksum!</source>
        <translation>Yanlış kredi kartı numarası:<byte value="xd"/><byte value="xd"/>Hatalı sağlama toplamı!</translation>
    </message>
    <message>
        <source>'%1' is not allowed</source>
        <translation>'%1' kullanılamaz</translation>
    </message>
    <message>
        <source>too short</source>
        <translation>çok kısa</translation>
    </message>
    <message>
        <source>too long</source>
        <translation>çok uzun</translation>
    </message>
</context>
<context>
    <name>TSystemCL</name>
    <message>
        <source>Contact your System Administrator</source>
        <translation>Sistem yöneticinize başvurun</translation>
    </message>
</context>
<context>
    <name>TSystemConstants</name>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Reservations</source>
        <translation>Rezervasyonlar</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Ürünler</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Müşteriler</translation>
    </message>
    <message>
        <source>Packets</source>
        <translation>Paketler</translation>
    </message>
    <message>
        <source>Allotments</source>
        <translation>Allotmanlar</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>Segmentler</translation>
    </message>
    <message>
        <source>Points of Sale</source>
        <translation>Satış noktaları</translation>
    </message>
    <message>
        <source>Guest Types</source>
        <translation>Misafir tipleri</translation>
    </message>
    <message>
        <source>Purpose Codes</source>
        <translation>Amaç kodları</translation>
    </message>
    <message>
        <source>Hotels</source>
        <translation>Oteller</translation>
    </message>
    <message>
        <source>Payment Types</source>
        <translation>Ödeme türleri</translation>
    </message>
    <message>
        <source>Yield filters</source>
        <translation>Yield filtreleri</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Personel</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>Faturalar</translation>
    </message>
    <message>
        <source>Reservations (Change)</source>
        <translation>Rezervasyonlar (değişiklik)</translation>
    </message>
    <message>
        <source>Reservations (Cxl./Reb.)</source>
        <translation>Rezervasyonlar (iptal/yeniden)</translation>
    </message>
    <message>
        <source>Reservations (Copy)</source>
        <translation>Rezervasyonlar (kopya)</translation>
    </message>
    <message>
        <source>Reservations (Namelist)</source>
        <translation>Rezervasyonlar (isim listesi)</translation>
    </message>
    <message>
        <source>Reservations (Check-In)</source>
        <translation>Rezervasyonlar (check-in)</translation>
    </message>
    <message>
        <source>Folios</source>
        <translation>Folyolar</translation>
    </message>
    <message>
        <source>&amp;Mark</source>
        <translation>&amp;İşaretle</translation>
    </message>
    <message>
        <source>Un&amp;mark</source>
        <translation>İşareti &amp;kaldır</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Manually</source>
        <translation>Elle</translation>
    </message>
</context>
<context>
    <name>TTDataSet</name>
    <message>
        <source>&lt;All&gt;</source>
        <translation>&lt;Tümü&gt;</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Hiçbiri&gt;</translation>
    </message>
</context>
<context>
    <name>vendrix::TTformBasePlan</name>
    <message>
        <source>Search Result</source>
        <translation>Arama sonucu</translation>
    </message>
</context>
<context>
    <name>vendrix::TTopBar</name>
    <message>
        <source>Scroll buttons right</source>
        <translation>Düğmeleri sağa kaydır</translation>
    </message>
    <message>
        <source>Scroll buttons left</source>
        <translation>Düğmeleri sola kaydır</translation>
    </message>
    <message>
        <source>Top bar</source>
        <translation>Üst çubuk</translation>
    </message>
</context>
<context>
    <name>TUIsetting</name>
    <message>
        <source>Load your settings</source>
        <translation>Ayarlarınızı yükleyin</translation>
    </message>
    <message>
        <source>Save your settings</source>
        <translation>Ayarlarınızı kaydedin</translation>
    </message>
    <message>
        <source>Load default settings</source>
        <translation>Varsayılan ayarları yükle</translation>
    </message>
</context>
<context>
    <name>vendrix::TTransPcsRules</name>
    <message>
        <source> Ware </source>
        <translation> Ürün </translation>
    </message>
    <message>
        <source> Payment </source>
        <translation> Ödeme </translation>
    </message>
    <message>
        <source> Fee </source>
        <translation> Ücret </translation>
    </message>
    <message>
        <source> Provision </source>
        <translation> Komisyon </translation>
    </message>
    <message>
        <source> Discount </source>
        <translation> İndirim </translation>
    </message>
    <message>
        <source> Transfer </source>
        <translation> Transfer </translation>
    </message>
    <message>
        <source> Folio No : %1</source>
        <translation> Folyo No : %1</translation>
    </message>
    <message>
        <source> Reduction</source>
        <translation> İndirim</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Yüzde</translation>
    </message>
    <message>
        <source>No ware was found</source>
        <translation>Ürün bulunamadı</translation>
    </message>
    <message>
        <source>Full amount transfer only allowed. Please try again</source>
        <translation>Yalnızca tutarın tamamı transfer edilebilir. Lütfen tekrar deneyin</translation>
    </message>
    <message>
        <source>Room not inhouse</source>
        <translation>Oda konaklamada değil</translation>
    </message>
    <message>
        <source>The card you swiped is expired or possibly does not belong to the hotel you are logged into. 

(Keycard No: %1; HotelName: %2)</source>
        <translation>Okuttuğunuz kartın süresi dolmuş ya da kart giriş yaptığınız otele ait olmayabilir. 

(Anahtar kart no: %1; Otel adı: %2)</translation>
    </message>
    <message>
        <source>The card is not registred</source>
        <translation>Kart kayıtlı değil</translation>
    </message>
    <message>
        <source>You are not allowed to transfer the selected amount</source>
        <translation>Seçilen tutarı transfer etme izniniz yok</translation>
    </message>
    <message>
        <source>Transfer not allowed</source>
        <translation>Transfere izin verilmiyor</translation>
    </message>
    <message>
        <source>You are only allowed to transfer an amount of %1</source>
        <translation>Yalnızca %1 tutarında transfer yapabilirsiniz</translation>
    </message>
    <message>
        <source>Nothing to transfer</source>
        <translation>Transfer edilecek bir şey yok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Room %1 has more than one guest in house. Who gets the amount?</source>
        <translation>%1 numaralı odada birden fazla konaklayan misafir var. Tutar kime aktarılsın?</translation>
    </message>
</context>
<context>
    <name>vendrix::TUIsettingForm</name>
    <message>
        <source>Load your settings</source>
        <translation>Ayarlarınızı yükleyin</translation>
    </message>
    <message>
        <source>Save your settings</source>
        <translation>Ayarlarınızı kaydedin</translation>
    </message>
    <message>
        <source>Load default settings</source>
        <translation>Varsayılan ayarları yükle</translation>
    </message>
    <message>
        <source>Digital Reports</source>
        <translation>Dijital raporlar</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Yükle</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
</context>
<context>
    <name>vendrix::TUnmaskCharsApprovalForm</name>
    <message>
        <source>Unmask characters approval</source>
        <translation>Maskeli karakterleri gösterme onayı</translation>
    </message>
    <message>
        <source>Type your password to unlock masked characters.</source>
        <translation>Maskeli karakterlerin kilidini açmak için parolanızı yazın.</translation>
    </message>
    <message>
        <source>Remove protection</source>
        <translation>Korumayı kaldır</translation>
    </message>
    <message>
        <source>The password is incorret.</source>
        <translation>Parola yanlış.</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Kilidi aç</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>TXpmsSMX</name>
    <message>
        <source>No guest of the external system has been looked up for this transfer.</source>
        <translation>Bu aktarım için harici sistemde henüz bir misafir aranmadı.</translation>
    </message>
    <message>
        <source>Reference or Room No needed by transfer to external system.</source>
        <translation>Harici sisteme aktarım için referans veya oda numarası gereklidir.</translation>
    </message>
    <message>
        <source>Unknown error reported (ErrorCode = %1).</source>
        <translation>Bilinmeyen hata bildirildi (Hata kodu = %1).</translation>
    </message>
</context>
<context>
    <name>TZipCodeFX</name>
    <message>
        <source>No city found</source>
        <translation>Şehir bulunamadı</translation>
    </message>
</context>
<context>
    <name>TTemplateFX</name>
    <message>
        <source>&lt;Template loaded to database&gt;</source>
        <translation>&lt;Şablon veritabanına yüklendi&gt;</translation>
    </message>
</context>
<context>
    <name>AttachmentTL</name>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Onay</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Faks</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-posta</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Yazdırıldı</translation>
    </message>
    <message>
        <source>File-link</source>
        <translation>Dosya bağlantısı</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>İmza</translation>
    </message>
    <message>
        <source>Mail Body</source>
        <translation>E-posta gövdesi</translation>
    </message>
</context>
<context>
    <name>TAttachmentFX</name>
    <message>
        <source>The stored content of the document &quot;%1&quot; (number %2) is damaged and cannot be read.</source>
        <translation>&quot;%1&quot; belgesinin (numara %2) kayıtlı içeriği bozuk ve okunamıyor.</translation>
    </message>
</context>
<context>
    <name>TAttachmentMX</name>
    <message>
        <source>Could not delete confirmation</source>
        <translation>Onay silinemedi</translation>
    </message>
    <message>
        <source>Database error. Could not detach document</source>
        <translation>Veritabanı hatası. Belge ayrılamadı</translation>
    </message>
</context>
<context>
    <name>TemplateTL</name>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Output Rule</source>
        <translation>Çıktı kuralı</translation>
    </message>
    <message>
        <source>Kitchen</source>
        <translation>Mutfak</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapor</translation>
    </message>
    <message>
        <source>GiftCertificate</source>
        <translation>Hediye çeki</translation>
    </message>
    <message>
        <source>Confirmation Letter</source>
        <translation>Onay mektubu</translation>
    </message>
    <message>
        <source>Course Certificate</source>
        <translation>Kurs sertifikası</translation>
    </message>
    <message>
        <source>Vendrix All</source>
        <translation>Vendrix tümü</translation>
    </message>
    <message>
        <source>Choose type</source>
        <translation>Tür seçin</translation>
    </message>
</context>
<context>
    <name>vendrix::TVendrix</name>
    <message>
        <source>Sales</source>
        <translation>Satış</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>Faturalar</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Fatura</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Odalar</translation>
    </message>
    <message>
        <source>Res</source>
        <translation>Rez.</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Masalar</translation>
    </message>
    <message>
        <source>TabRm</source>
        <translation>Masa/Oda</translation>
    </message>
    <message>
        <source>Bowling</source>
        <translation>Bowling</translation>
    </message>
    <message>
        <source>Kitchen</source>
        <translation>Mutfak</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Döviz</translation>
    </message>
    <message>
        <source>Precharge</source>
        <translation>Ön tahsilat</translation>
    </message>
    <message>
        <source>Todo</source>
        <translation>Yapılacaklar</translation>
    </message>
    <message>
        <source>Bill</source>
        <translation>Hesap</translation>
    </message>
    <message>
        <source>Checkout</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Müşteri</translation>
    </message>
    <message>
        <source>Open reservation</source>
        <translation>Rezervasyonu aç</translation>
    </message>
    <message>
        <source>Early payout</source>
        <translation>Erken ödeme</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Yakınlaştır</translation>
    </message>
    <message>
        <source>New folio</source>
        <translation>Yeni folio</translation>
    </message>
    <message>
        <source>Split folio</source>
        <translation>Folioyu böl</translation>
    </message>
    <message>
        <source>Mark wares</source>
        <translation>Ürünleri işaretle</translation>
    </message>
    <message>
        <source>Mark all</source>
        <translation>Tümünü işaretle</translation>
    </message>
    <message>
        <source>Charge heat</source>
        <translation>Isıtma ücretlendir</translation>
    </message>
    <message>
        <source>Charge product</source>
        <translation>Ürün ücretlendir</translation>
    </message>
    <message>
        <source>Charge power</source>
        <translation>Elektrik ücretlendir</translation>
    </message>
    <message>
        <source>Cancel cards</source>
        <translation>Kartları iptal et</translation>
    </message>
    <message>
        <source>Enviroment fee</source>
        <translation>Çevre ücreti</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>İndirim</translation>
    </message>
    <message>
        <source>Service charge</source>
        <translation>Servis ücreti</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Çarp</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Taşı</translation>
    </message>
    <message>
        <source>Credit city tax</source>
        <translation>Konaklama vergisini iade et</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Not</translation>
    </message>
    <message>
        <source>EU Spec</source>
        <translation>AB döküm</translation>
    </message>
    <message>
        <source>Reprint</source>
        <translation>Yeniden yazdır</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopya</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Ekstre</translation>
    </message>
    <message>
        <source>Prebill</source>
        <translation>Ön hesap</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Resim ekle</translation>
    </message>
    <message>
        <source>Settlement</source>
        <translation>Mutabakat</translation>
    </message>
    <message>
        <source>Turnover</source>
        <translation>Ciro</translation>
    </message>
    <message>
        <source>Bill no.</source>
        <translation>Hesap no.</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>İşlemler</translation>
    </message>
    <message>
        <source>Debtor</source>
        <translation>Borçlu</translation>
    </message>
    <message>
        <source>Bonus points</source>
        <translation>Bonus puanları</translation>
    </message>
    <message>
        <source>X/Z report</source>
        <translation>X/Z raporu</translation>
    </message>
    <message>
        <source>Change project</source>
        <translation>Projeyi değiştir</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Klavye</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Giriş</translation>
    </message>
    <message>
        <source>Cashbox</source>
        <translation>Kasa</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-posta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>vendrix::TfTransPcs</name>
    <message>
        <source>Cash</source>
        <translation>Nakit</translation>
    </message>
    <message>
        <source>Ware search dialog</source>
        <translation>Ürün arama</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Oda</translation>
    </message>
    <message>
        <source>Key card</source>
        <translation>Anahtar kart</translation>
    </message>
    <message>
        <source> Room</source>
        <translation> Oda</translation>
    </message>
    <message>
        <source> Search</source>
        <translation> Ara</translation>
    </message>
    <message>
        <source> Ware</source>
        <translation> Ürün</translation>
    </message>
    <message>
        <source> PLU</source>
        <translation> PLU</translation>
    </message>
    <message>
        <source> Pieces</source>
        <translation> Adet</translation>
    </message>
    <message>
        <source> Amount</source>
        <translation> Tutar</translation>
    </message>
    <message>
        <source>Change Project</source>
        <translation>Projeyi değiştir</translation>
    </message>
    <message>
        <source>O.House</source>
        <translation>Mal sahibi</translation>
    </message>
    <message>
        <source>Given %1  Due %2
Change %3</source>
        <translation>Alınan %1  Borç %2
Para üstü %3</translation>
    </message>
    <message>
        <source>%1 %2  (rate %3)</source>
        <translation>%1 %2  (kur %3)</translation>
    </message>
</context>
<context>
    <name>vendrix::TformSelectHotel</name>
    <message>
        <source>Hotels</source>
        <translation>Oteller</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal</translation>
    </message>
</context>
<context>
    <name>vendrix::TformSelectWare</name>
    <message>
        <source>Select ware</source>
        <translation>Mal seç</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Ware</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Fiyat</translation>
    </message>
    <message>
        <source>Booked</source>
        <translation>Rezerve</translation>
    </message>
    <message>
        <source>Vacant</source>
        <translation>Boş</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal</translation>
    </message>
    <message>
        <source>Select Ware</source>
        <translation>Mal seç</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmAttachments</name>
    <message>
        <source>Mail as PDF</source>
        <translation>PDF olarak gönder</translation>
    </message>
    <message>
        <source>Signatures can only be accessed from Marketing - with a read/write permission for signatures</source>
        <translation>İmzalara yalnızca Pazarlama'dan, imzalar için okuma/yazma izniyle erişilebilir</translation>
    </message>
    <message>
        <source>This kind of file is not opened from the list: %1</source>
        <translation>Bu tür dosya listeden açılmaz: %1</translation>
    </message>
    <message>
        <source>The content of this file is not yet generated<byte value="xd"/>
It's a batch file waiting for batch printing<byte value="xd"/>
Before batch printing you cannot access this file directly</source>
        <translation>Bu dosyanın içeriği henüz oluşturulmadı&#xd;
Toplu yazdırmayı bekleyen bir toplu dosyadır&#xd;
Toplu yazdırmadan önce bu dosyaya doğrudan erişemezsiniz</translation>
    </message>
    <message>
        <source>Linked file attachments cannot be mailed</source>
        <translation>Bağlantılı dosya ekleri postalanamaz</translation>
    </message>
    <message>
        <source>The system cannot find the file specified</source>
        <translation>Sistem belirtilen dosyayı bulamıyor</translation>
    </message>
    <message>
        <source>Could not revive the saved document</source>
        <translation>Kaydedilen belge geri getirilemedi</translation>
    </message>
    <message>
        <source>Get file from desk</source>
        <translation>Dosyayı masaüstünden al</translation>
    </message>
    <message>
        <source>Save changes made in spreadsheet(s)?</source>
        <translation>Elektronik tablolarda yapılan değişiklikler kaydedilsin mi?</translation>
    </message>
    <message>
        <source>AutoConfirmation</source>
        <translation>Otomatik onay</translation>
    </message>
    <message>
        <source>Not confirmed</source>
        <translation>Onaylanmadı</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Onaylandı</translation>
    </message>
    <message>
        <source>Confirmation error</source>
        <translation>Onay hatası</translation>
    </message>
    <message>
        <source>Save this file as it appears?</source>
        <translation>Bu dosya göründüğü haliyle kaydedilsin mi?</translation>
    </message>
    <message>
        <source>Open with WPTools</source>
        <translation>WPTools ile aç</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmBaseAttachments</name>
    <message>
        <source>Attachments</source>
        <translation>Ekler</translation>
    </message>
    <message>
        <source>Select file(s) to be attached</source>
        <translation>Eklenecek dosya(lar)ı seçin</translation>
    </message>
    <message>
        <source>&amp;Attach File(s)</source>
        <translation>Dosya(lar) &amp;ekle</translation>
    </message>
    <message>
        <source>&amp;Detach File</source>
        <translation>Dosyayı &amp;çıkar</translation>
    </message>
    <message>
        <source>&amp;Attach file(s)</source>
        <translation>Dosya(lar) &amp;ekle</translation>
    </message>
    <message>
        <source>&amp;Detach file</source>
        <translation>Dosyayı &amp;çıkar</translation>
    </message>
    <message>
        <source>Get file from database</source>
        <translation>Dosyayı veritabanından al</translation>
    </message>
    <message>
        <source>Open with (read only)</source>
        <translation>Birlikte aç (salt okunur)</translation>
    </message>
    <message>
        <source>Could not load document from database</source>
        <translation>Belge veritabanından yüklenemedi</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Salt okunur</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Toplu</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numara</translation>
    </message>
    <message>
        <source>The specified file is currently in use<byte value="xd"/>
Please close the file or choose another filename</source>
        <translation>Belirtilen dosya şu anda kullanımda&#xd;
Lütfen dosyayı kapatın veya başka bir dosya adı seçin</translation>
    </message>
    <message>
        <source>Do you wish to save the attachment to hard disk before deletion?</source>
        <translation>Silmeden önce eki sabit diske kaydetmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Add &amp;Signature</source>
        <translation>&amp;İmza ekle</translation>
    </message>
    <message>
        <source>Attach MailBody</source>
        <translation>E-posta metni ekle</translation>
    </message>
    <message>
        <source>Welcome Letter</source>
        <translation>Hoş geldiniz mektubu</translation>
    </message>
    <message>
        <source>&amp;Resend</source>
        <translation>&amp;Yeniden gönder</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmErrorLogView</name>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Kullanıcı</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Mailed</source>
        <translation>Gönderildi</translation>
    </message>
    <message>
        <source>E Message view</source>
        <translation>Hata mesajları</translation>
    </message>
    <message>
        <source>Recieved yesterday: -   Recieved today: -   Last message: -/-</source>
        <translation>Dün alınan: -   Bugün alınan: -   Son mesaj: -/-</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Ara</translation>
    </message>
    <message>
        <source>&amp;Delete Selection</source>
        <translation>Seçileni &amp;sil</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-posta</translation>
    </message>
    <message>
        <source>   Details</source>
        <translation>   Ayrıntılar</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Sessiz</translation>
    </message>
    <message>
        <source>Program part</source>
        <translation>Program bölümü</translation>
    </message>
    <message>
        <source>System date</source>
        <translation>Sistem tarihi</translation>
    </message>
    <message>
        <source>Free text search on all fields</source>
        <translation>Tüm alanlarda serbest metin araması</translation>
    </message>
    <message>
        <source>What do you want to find?</source>
        <translation>Ne bulmak istiyorsunuz?</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmReportError</name>
    <message>
        <source>Lumivert Orvanta</source>
        <translation>Lumivert Orvanta</translation>
    </message>
    <message>
        <source>Lumivert Orvanta has encountered a problem and needs to close. </source>
        <translation>Lumivert Orvanta bir sorunla karşılaştı ve kapanması gerekiyor. </translation>
    </message>
    <message>
        <source>Please inform Lumivert Staff about the following :</source>
        <translation>Lütfen Lumivert çalışanlarına şunu bildirin:</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Panoya kopyala</translation>
    </message>
    <message>
        <source>The information you were working on might be lost.  Lumivert Orvanta can try to recover your work.</source>
        <translation>Üzerinde çalıştığınız bilgiler kaybolmuş olabilir. Lumivert Orvanta çalışmanızı kurtarmayı deneyebilir.</translation>
    </message>
    <message>
        <source>Don&apos;t &amp;Recover and close Lumivert Orvanta now</source>
        <translation>&amp;Kurtarma ve Lumivert Orvanta&apos;yı şimdi kapat</translation>
    </message>
    <message>
        <source>&amp;Try to Recover my work and return to Lumivert Orvanta</source>
        <translation>Çalışmamı &amp;kurtarmayı dene ve Lumivert Orvanta&apos;ya dön</translation>
    </message>
    <message>
        <source>Please be aware that the message will be logged for support.</source>
        <translation>Mesajın destek için günlüğe kaydedileceğini unutmayın.</translation>
    </message>
    <message>
        <source>click here.</source>
        <translation>buraya tıklayın.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Message Details:</source>
        <translation>Mesaj ayrıntıları:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>To close message details,</source>
        <translation>Mesaj ayrıntılarını kapatmak için</translation>
    </message>
    <message>
        <source>To view message details,</source>
        <translation>Mesaj ayrıntılarını görmek için</translation>
    </message>
</context>
<context>
    <name>vendrix::TBillAprovalForm</name>
    <message>
        <source>Confirm</source>
        <translation>Onayla</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mesaj</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Evet</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Hayır</translation>
    </message>
    <message>
        <source>&amp;Extra</source>
        <translation>&amp;Ekstra</translation>
    </message>
    <message>
        <source>Please make the choice first.</source>
        <translation>Lütfen önce seçimi yapın.</translation>
    </message>
</context>
<context>
    <name>vendrix::TReceiptWCX</name>
    <message>
        <source>Bill</source>
        <translation>Fiş</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Fatura</translation>
    </message>
    <message>
        <source>Presented %s number is %s.</source>
        <translation>Sunulan %s numarası %s.</translation>
    </message>
    <message>
        <source>Please confirm and Approve...</source>
        <translation>Lütfen onaylayın...</translation>
    </message>
    <message>
        <source>Printing process aborted.<byte value="xd"/><byte value="xd"/>Printer connection with printer &apos;%s&apos; could not be established. The windows printer &apos;%s&apos; is not available.<byte value="xd"/><byte value="xd"/>Contact your system administrator to install the printer correctly or change printer setup.</source>
        <translation>Yazdırma işlemi durduruldu.<byte value="xd"/><byte value="xd"/>&apos;%s&apos; yazıcısıyla bağlantı kurulamadı. Windows yazıcısı &apos;%s&apos; kullanılamıyor.<byte value="xd"/><byte value="xd"/>Yazıcıyı doğru kurmak veya yazıcı ayarını değiştirmek için sistem yöneticinize başvurun.</translation>
    </message>
    <message>
        <source>Keyboard not setup.<byte value="xd"/>Contact your system administrator.</source>
        <translation>Klavye ayarlanmamış.<byte value="xd"/>Sistem yöneticinize başvurun.</translation>
    </message>
    <message>
        <source>File not found: %s<byte value="xd"/>On Terminal: %s<byte value="xd"/>Contact your system administrator to check file exists and the permissions are correct.</source>
        <translation>Dosya bulunamadı: %s<byte value="xd"/>Terminalde: %s<byte value="xd"/>Dosyanın var olduğunu ve izinlerin doğru olduğunu denetlemesi için sistem yöneticinize başvurun.</translation>
    </message>
    <message>
        <source>The on-screen keyboard %s is not started: %s<byte value="xd"/>On Terminal: %s<byte value="xd"/>Contact your system administrator.</source>
        <translation>Ekran klavyesi %s başlatılmadı: %s<byte value="xd"/>Terminal: %s<byte value="xd"/>Sistem yöneticinize başvurun.</translation>
    </message>
    <message>
        <source>No on-screen keyboard is installed on terminal %s.<byte value="xd"/>Install one of the packages %s.<byte value="xd"/>Contact your system administrator.</source>
        <translation>%s terminalinde ekran klavyesi kurulu değil.<byte value="xd"/>%s paketlerinden birini kurun.<byte value="xd"/>Sistem yöneticinize başvurun.</translation>
    </message>
    <message>
        <source>The on-screen keyboard %s is not installed on terminal %s.<byte value="xd"/>Install the package %s, or let the setting name another on-screen keyboard.<byte value="xd"/>Contact your system administrator.</source>
        <translation>%s ekran klavyesi %s terminalinde kurulu değil.<byte value="xd"/>%s paketini kurun veya ayarda başka bir ekran klavyesi belirtin.<byte value="xd"/>Sistem yöneticinize başvurun.</translation>
    </message>
    <message>
        <source>The on-screen keyboard %s is not one this till knows (%s), nor the full path of a program.<byte value="xd"/>Contact your system administrator.</source>
        <translation>%s ekran klavyesi bu kasanın tanıdığı bir klavye (%s) veya bir programın tam yolu değil.<byte value="xd"/>Sistem yöneticinize başvurun.</translation>
    </message>
</context>
<context>
    <name>vendrix::TAddressMailFX</name>
    <message>
        <source>Requested: %1&#xd;Found: %2&#xd;Source: %3</source>
        <translation>İstenen: %1&#xd;Bulunan: %2&#xd;Kaynak: %3</translation>
    </message>
    <message>
        <source>Customer Mails</source>
        <translation>Müşteri e-postaları</translation>
    </message>
    <message>
        <source>Address Mails</source>
        <translation>Adres e-postaları</translation>
    </message>
</context>
<context>
    <name>vendrix::TAddressTypeForm</name>
    <message>
        <source>Address Type Form</source>
        <translation>Adres Türü</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>FE</source>
        <translation>FV</translation>
    </message>
    <message>
        <source>Folio exist</source>
        <translation>Folyo var</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>İ&amp;ptal</translation>
    </message>
    <message>
        <source>Transfer to ref. %d</source>
        <translation>Ref. %d&apos;ye aktar</translation>
    </message>
    <message>
        <source>Create New Folio</source>
        <translation>Yeni folyo oluştur</translation>
    </message>
    <message>
        <source>Sub reservation</source>
        <translation>Alt rezervasyon</translation>
    </message>
    <message>
        <source>Main reservation</source>
        <translation>Ana rezervasyon</translation>
    </message>
</context>
<context>
    <name>vendrix::TOverrideDepositDialogForm</name>
    <message>
        <source>Note</source>
        <translation>Not</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Curr.</source>
        <translation>Döviz</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Tutar</translation>
    </message>
    <message>
        <source>Override deposit</source>
        <translation>Depozitoyu geçersiz kıl</translation>
    </message>
    <message>
        <source>Orginal</source>
        <translation>Orijinal</translation>
    </message>
    <message>
        <source>Save/Close</source>
        <translation>Kaydet/Kapat</translation>
    </message>
    <message>
        <source>Save reservation and close form</source>
        <translation>Rezervasyonu kaydet ve formu kapat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source> (Orginal)</source>
        <translation> (Orijinal)</translation>
    </message>
</context>
<context>
    <name>vendrix::TFolioPreDlg</name>
    <message>
        <source>Login</source>
        <translation>Oturum aç</translation>
    </message>
    <message>
        <source> Guest count</source>
        <translation> Misafir sayısı</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal</translation>
    </message>
</context>
<context>
    <name>vendrix::TDeleteTransactionNoteForm</name>
    <message>
        <source>Delete note</source>
        <translation>Silme notu</translation>
    </message>
    <message>
        <source> Delete note</source>
        <translation> Silme notu</translation>
    </message>
    <message>
        <source>Please specify a reason</source>
        <translation>Lütfen bir neden belirtin</translation>
    </message>
    <message>
        <source>  Note:</source>
        <translation>  Not:</translation>
    </message>
    <message>
        <source> Reasons </source>
        <translation> Nedenler </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>İ&amp;ptal</translation>
    </message>
    <message>
        <source>Cancel and go back to Folio</source>
        <translation>İptal et ve folyoya geri dön</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Yok</translation>
    </message>
</context>
<context>
    <name>vendrix::TInvoiceViewXX</name>
    <message>
        <source>'Out of house' status takes several minutes. Do you want to proceed ?</source>
        <translation>'Ayrıldı' durumu birkaç dakika sürer. Devam etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Are you sure you wish check out all selected reservations with total of zero?</source>
        <translation>Toplamı sıfır olan tüm seçili rezervasyonların çıkışını yapmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Are you sure you wish precharge all selected reservations?</source>
        <translation>Tüm seçili rezervasyonları önceden ücretlendirmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Do you want to remove House owner on folio: %1</source>
        <translation>Folyodaki ev sahibini kaldırmak istiyor musunuz: %1</translation>
    </message>
    <message>
        <source>You can not remove House owner when a invoice has been printed!</source>
        <translation>Bir fatura yazdırıldıktan sonra ev sahibini kaldıramazsınız!</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
</context>
<context>
    <name>vendrix::TFrameVeskLongstayInvoiceAutoSettings</name>
    <message>
        <source>Long stay</source>
        <translation>Uzun konaklama</translation>
    </message>
    <message>
        <source>Invoice notification</source>
        <translation>Fatura bildirimi</translation>
    </message>
    <message>
        <source>When to send invoice</source>
        <translation>Faturanın ne zaman gönderileceği</translation>
    </message>
    <message>
        <source>Days before</source>
        <translation>Gün önce</translation>
    </message>
    <message>
        <source>Send SMS</source>
        <translation>SMS gönder</translation>
    </message>
    <message>
        <source>Receipt Layout</source>
        <translation>Fiş düzeni</translation>
    </message>
    <message>
        <source>When to create invoice</source>
        <translation>Faturanın ne zaman oluşturulacağı</translation>
    </message>
    <message>
        <source>Compare to Arrival date</source>
        <translation>Varış tarihine göre</translation>
    </message>
    <message>
        <source>Recurring</source>
        <translation>Yinelenen</translation>
    </message>
    <message>
        <source>Days compare to arrival</source>
        <translation>Varışa göre gün</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Desen</translation>
    </message>
    <message>
        <source>Billing</source>
        <translation>Faturalama</translation>
    </message>
    <message>
        <source>Billing/payment in Arrears (behind)</source>
        <translation>Sonradan faturalama/ödeme</translation>
    </message>
    <message>
        <source>Pre-billing/Prepayment</source>
        <translation>Ön faturalama/Ön ödeme</translation>
    </message>
</context>
<context>
    <name>vendrix::TInvoiceViewForm</name>
    <message>
        <source>Open invoices</source>
        <translation>Açık faturalar</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Folio</source>
        <translation>Folyo</translation>
    </message>
    <message>
        <source>Inv. Date</source>
        <translation>Fat. tarihi</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Bakiye</translation>
    </message>
    <message>
        <source>Last/Arr. Name</source>
        <translation>Soyadı/Varış adı</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Adı</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Şirket</translation>
    </message>
    <message>
        <source>Agency</source>
        <translation>Acente</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Varış</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Ayrılış</translation>
    </message>
    <message>
        <source>Arrival (H)</source>
        <translation>Varış (S)</translation>
    </message>
    <message>
        <source>Depart. (H)</source>
        <translation>Ayrılış (S)</translation>
    </message>
    <message>
        <source>Hall</source>
        <translation>Salon</translation>
    </message>
    <message>
        <source>Ref. No</source>
        <translation>Ref. No</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Misafir</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>DOB/ID/Card No.</source>
        <translation>Doğum tarihi/Kimlik/Kart No.</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Kadar</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>T</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Show/Hide Table reservations</source>
        <translation>Masa rezervasyonlarını göster/gizle</translation>
    </message>
    <message>
        <source>&amp;Upd. total</source>
        <translation>&amp;Toplamı güncelle</translation>
    </message>
    <message>
        <source>Update total</source>
        <translation>Toplamı güncelle</translation>
    </message>
    <message>
        <source>&amp;New Inv.</source>
        <translation>&amp;Yeni fat.</translation>
    </message>
    <message>
        <source>Made new invoice</source>
        <translation>Yeni fatura oluştur</translation>
    </message>
    <message>
        <source>&amp;Total = 0</source>
        <translation>&amp;Toplam = 0</translation>
    </message>
    <message>
        <source>Checkout where total=0</source>
        <translation>Toplam=0 olanların çıkışını yap</translation>
    </message>
    <message>
        <source>&amp;Mark all</source>
        <translation>&amp;Tümünü işaretle</translation>
    </message>
    <message>
        <source>Un&amp;mark all</source>
        <translation>İşaretleri &amp;kaldır</translation>
    </message>
    <message>
        <source>Total = 0</source>
        <translation>Toplam = 0</translation>
    </message>
    <message>
        <source>Remove House owner</source>
        <translation>Ev sahibini kaldır</translation>
    </message>
    <message>
        <source>Change Res Status</source>
        <translation>Rez. durumunu değiştir</translation>
    </message>
    <message>
        <source>In House</source>
        <translation>Otelde</translation>
    </message>
    <message>
        <source>Out Of House</source>
        <translation>Ayrıldı</translation>
    </message>
    <message>
        <source>X-Cancelled</source>
        <translation>X-İptal edildi</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Not</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Show notes</source>
        <translation>Notları göster</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Switch between Reservation and hall dates on hall reservations</source>
        <translation>Salon rezervasyonlarında rezervasyon ve salon tarihleri arasında geçiş yap</translation>
    </message>
    <message>
        <source>Open Reservation</source>
        <translation>Rezervasyonu aç</translation>
    </message>
    <message>
        <source>Owner RoomNo</source>
        <translation>Sahip oda no</translation>
    </message>
</context>
<context>
    <name>vendrix::TInvoiceCX</name>
    <message>
        <source>&amp;No cust.</source>
        <translation>&amp;Müşteri yok</translation>
    </message>
    <message>
        <source>The room/house does not belong to logged on property.

Please log on to the room property to perform the action.</source>
        <translation>Oda/ev oturum açılan tesise ait değil.

İşlemi yapmak için odanın tesisinde oturum açın.</translation>
    </message>
    <message>
        <source>Creating new invoice on the chosen customer type not allowed!</source>
        <translation>Seçilen müşteri türünde yeni fatura oluşturmaya izin verilmiyor!</translation>
    </message>
    <message>
        <source>Unable to create folio. Possible cause: Reservation (address) is locked!</source>
        <translation>Folyo oluşturulamadı. Olası neden: Rezervasyon (adres) kilitli!</translation>
    </message>
    <message>
        <source>System is setup not to allow the chosen customer type.</source>
        <translation>Sistem, seçilen müşteri türüne izin vermeyecek şekilde ayarlanmış.</translation>
    </message>
</context>
<context>
    <name>vendrix::TFolioCommonForm</name>
    <message>
        <source>Folio</source>
        <translation>Folyo</translation>
    </message>
    <message>
        <source>Open/Close</source>
        <translation>Aç/Kapat</translation>
    </message>
    <message>
        <source>Switch foliostatus between open and close</source>
        <translation>Folio durumunu açık ile kapalı arasında değiştir</translation>
    </message>
    <message>
        <source>Edit receipts</source>
        <translation>Fişleri düzenle</translation>
    </message>
    <message>
        <source>Preview eInvoice</source>
        <translation>e-Faturayı önizle</translation>
    </message>
    <message>
        <source>Move Transaction to other Hotel</source>
        <translation>İşlemi başka otele taşı</translation>
    </message>
    <message>
        <source>Post missing Package</source>
        <translation>Eksik paketi işle</translation>
    </message>
    <message>
        <source>Post missing Transaction</source>
        <translation>Eksik işlemi işle</translation>
    </message>
    <message>
        <source>Post missing Transaction Total</source>
        <translation>Eksik işlemlerin toplamını işle</translation>
    </message>
    <message>
        <source>Post Deposit diff</source>
        <translation>Depozito farkını işle</translation>
    </message>
    <message>
        <source>Only a master login may do this.</source>
        <translation>Bunu yalnızca ana oturum açma yapabilir.</translation>
    </message>
    <message>
        <source>Not allowed to move transaction %1: Receipt does not belong to the chosen hotel (%2)</source>
        <translation>%1 işleminin taşınmasına izin verilmiyor: Fiş seçilen otele ait değil (%2)</translation>
    </message>
    <message>
        <source>READ ONLY</source>
        <translation>SALT OKUNUR</translation>
    </message>
    <message>
        <source>Unable to finalize card payment.</source>
        <translation>Kart ödemesi tamamlanamadı.</translation>
    </message>
    <message>
        <source>Unable to find credit card.</source>
        <translation>Kredi kartı bulunamadı.</translation>
    </message>
    <message>
        <source>Validated fields are empty:<byte value="xd"/>%1.<byte value="xd"/>Those fields are required for invoice/ledger payments.</source>
        <translation>Doğrulanan alanlar boş:<byte value="xd"/>%1.<byte value="xd"/>Bu alanlar fatura/cari hesap ödemeleri için gereklidir.</translation>
    </message>
    <message>
        <source>Do you want to remove all transactions?</source>
        <translation>Tüm işlemleri kaldırmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Rollback folio not succeded. Remaining transactions must manually be outposted before folio can be closed.</source>
        <translation>Folyo geri alınamadı. Folyo kapatılmadan önce kalan işlemler elle ters kaydedilmelidir.</translation>
    </message>
    <message>
        <source>       Projectname: </source>
        <translation>       Proje adı: </translation>
    </message>
    <message>
        <source>       ProjectNumber: </source>
        <translation>       Proje numarası: </translation>
    </message>
    <message>
        <source>The Gift Certificate has already been redeemed.</source>
        <translation>Hediye çeki zaten kullanıldı.</translation>
    </message>
    <message>
        <source>Gift certificate has already been redeemed. Do you wish to reuse magnetic card to issue a new one?</source>
        <translation>Hediye çeki zaten kullanıldı. Yeni bir çek düzenlemek için manyetik kartı yeniden kullanmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Gift certificate is cenceled. Do you wish to reuse magnetic card to issue a new one?</source>
        <translation>Hediye çeki iptal edildi. Yeni bir çek düzenlemek için manyetik kartı yeniden kullanmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Fix MovedDeleted for Online res</source>
        <translation>Online rezervasyon için MovedDeleted düzelt</translation>
    </message>
    <message>
        <source>Delete bill copy audit log</source>
        <translation>Fatura kopyası denetim günlüğünü sil</translation>
    </message>
    <message>
        <source>Fix MovedDeleted for OnlineRes</source>
        <translation>OnlineRes için MovedDeleted düzelt</translation>
    </message>
    <message>
        <source>Send to Relation Manager</source>
        <translation>Relation Manager&apos;a gönder</translation>
    </message>
    <message>
        <source>Delete receipt copy Audit log</source>
        <translation>Fiş kopyası denetim günlüğünü sil</translation>
    </message>
    <message>
        <source>The folio&apos;s state could not be saved.</source>
        <translation>Folyo durumu kaydedilemedi.</translation>
    </message>
    <message>
        <source>The folio is read only here; its state was not switched.</source>
        <translation>Folyo burada salt okunur; durumu değiştirilmedi.</translation>
    </message>
    <message>
        <source>You will not be able to restore this action!<byte value="xd"/>Are you sure you want to delete everything on this folio?</source>
        <translation>Bu işlem geri alınamaz!<byte value="xd"/>Bu folyodaki her şeyi silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Nothing was deleted: the folio&apos;s lines could not be removed.</source>
        <translation>Hiçbir şey silinmedi: folyonun satırları kaldırılamadı.</translation>
    </message>
    <message>
        <source>Nothing of the sale was removed: its folios %1 still hold lines. Remove or pay them on each folio.</source>
        <translation>Satıştan hiçbir şey kaldırılmadı: %1 folyolarında hâlâ satırlar var. Her folyoda bunları kaldırın veya ödeyin.</translation>
    </message>
    <message>
        <source>Nothing was removed: the card terminal did not cancel the folio&apos;s unused card payments. Check the terminal and try again.</source>
        <translation>Hiçbir şey kaldırılmadı: kart terminali folyonun kullanılmamış kart ödemelerini iptal etmedi. Terminali kontrol edip yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>vendrix::TTransactionDecoratorCalcForm</name>
    <message>
        <source> Decorate Selected Transactions...</source>
        <translation> Seçili işlemleri düzenle...</translation>
    </message>
    <message>
        <source> Pieces</source>
        <translation> Adet</translation>
    </message>
    <message>
        <source> Amount</source>
        <translation> Tutar</translation>
    </message>
    <message>
        <source> No. bills now</source>
        <translation> Şimdiki fatura sayısı</translation>
    </message>
    <message>
        <source> Total bills to pay</source>
        <translation> Ödenecek toplam fatura</translation>
    </message>
    <message>
        <source>    Move    </source>
        <translation>    Taşı    </translation>
    </message>
    <message>
        <source>Reduction</source>
        <translation>Azaltma</translation>
    </message>
    <message>
        <source>Split amount</source>
        <translation>Tutarı böl</translation>
    </message>
    <message>
        <source>Press Enter to proceed!</source>
        <translation>Devam etmek için Enter'a basın!</translation>
    </message>
    <message>
        <source>Possible on either Pieces or Amount</source>
        <translation>Adet veya tutar üzerinden yapılabilir</translation>
    </message>
    <message>
        <source>Split no. now. On partial split specify Total</source>
        <translation>Şimdi bölünecek sayı. Kısmi bölmede toplamı belirtin</translation>
    </message>
    <message>
        <source>Move on </source>
        <translation>Taşı: </translation>
    </message>
    <message>
        <source>Reduction on </source>
        <translation>Azaltma: </translation>
    </message>
    <message>
        <source>Split on </source>
        <translation>Bölme: </translation>
    </message>
    <message>
        <source> Folio No : %1</source>
        <translation> Folyo No : %1</translation>
    </message>
    <message>
        <source>: NOT APPLICABLE</source>
        <translation>: UYGULANAMAZ</translation>
    </message>
</context>
<context>
    <name>vendrix::TFolioBaseForm</name>
    <message>
        <source>Deleted</source>
        <translation>Silinenler</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Taşınanlar</translation>
    </message>
    <message>
        <source>Swipe Card(s)</source>
        <translation>Kart okut</translation>
    </message>
    <message>
        <source>+Expand</source>
        <translation>+Genişlet</translation>
    </message>
    <message>
        <source>-Collapse</source>
        <translation>-Daralt</translation>
    </message>
    <message>
        <source>All Folios</source>
        <translation>Tüm folyo</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Bakiye</translation>
    </message>
    <message>
        <source>Extended Info</source>
        <translation>Ayrıntılı bilgi</translation>
    </message>
    <message>
        <source>Split/Reduction Content</source>
        <translation>Bölme/azaltma içeriği</translation>
    </message>
    <message>
        <source>Product Content</source>
        <translation>Ürün içeriği</translation>
    </message>
    <message>
        <source>Transfer Content</source>
        <translation>Aktarım içeriği</translation>
    </message>
    <message>
        <source>Menu Content</source>
        <translation>Menü içeriği</translation>
    </message>
    <message>
        <source>Sideorders</source>
        <translation>Yan siparişler</translation>
    </message>
    <message>
        <source>Day product not charged</source>
        <translation>Günlük ürün ücretlendirilmedi</translation>
    </message>
    <message>
        <source>Split is only possible once.</source>
        <translation>Bölme yalnızca bir kez yapılabilir.</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>Desteklenmiyor</translation>
    </message>
    <message>
        <source>TODO: Needs to be reimplemented on the new view</source>
        <translation>YAPILACAK: Yeni görünümde yeniden uygulanmalı</translation>
    </message>
    <message>
        <source>Cancel to complete fiscal payment by balancing the folio and writing receipt.<byte value="xd"/>Proceeding with close action will remove the incomplete fiscal payment and all following transactions.</source>
        <translation>Folyoyu dengeleyip fiş yazarak mali ödemeyi tamamlamak için İptal'e basın.<byte value="xd"/>Kapatmaya devam etmek, eksik mali ödemeyi ve sonraki tüm işlemleri kaldırır.</translation>
    </message>
    <message>
        <source>Open Credit Card Transactions still exists.<byte value="xd"/>Sales folio can not be closed before the credit card(s) are all cancelled or checked out!</source>
        <translation>Hâlâ açık kredi kartı işlemleri var.<byte value="xd"/>Tüm kredi kartları iptal edilmeden veya kapatılmadan satış folyosu kapatılamaz!</translation>
    </message>
    <message>
        <source>Price: %0.2f</source>
        <translation>Fiyat: %0.2f</translation>
    </message>
    <message>
        <source>No Access in department</source>
        <translation>Bu bölümde erişim yok</translation>
    </message>
    <message>
        <source>Ware %d %s of Waregroup %d %s sideorders</source>
        <translation>Ürün %d %s, ürün grubu %d %s yan siparişleri</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>İşlem</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Folio</source>
        <translation>Folyo</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Not</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Pcs</source>
        <translation>Adet</translation>
    </message>
    <message>
        <source>Grp</source>
        <translation>Grup</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Fiyat</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Toplam</translation>
    </message>
    <message>
        <source>Bill</source>
        <translation>Adisyon</translation>
    </message>
    <message>
        <source>UserID</source>
        <translation>Kullanıcı No</translation>
    </message>
    <message>
        <source>Dep</source>
        <translation>Dep.</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Otel</translation>
    </message>
    <message>
        <source>Folio lines</source>
        <translation>Folyo satırları</translation>
    </message>
</context>
<context>
    <name>vendrix::TFolioAddressPanel</name>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Customernumber:</source>
        <translation>Müşteri numarası:</translation>
    </message>
    <message>
        <source>Lastname:</source>
        <translation>Soyadı:</translation>
    </message>
    <message>
        <source>Firstname(s):</source>
        <translation>Ad(lar):</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Unvan</translation>
    </message>
    <message>
        <source>Tit:</source>
        <translation>Unv:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>Country / zipcode:</source>
        <translation>Ülke / posta kodu:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Şehir:</translation>
    </message>
    <message>
        <source>Pho/Fax:</source>
        <translation>Tel/Faks:</translation>
    </message>
    <message>
        <source>Att/Acc:</source>
        <translation>İlgili/Hsp:</translation>
    </message>
    <message>
        <source>Attentionname/BuyersAccount</source>
        <translation>İlgili kişi/Alıcı hesabı</translation>
    </message>
    <message>
        <source>CF/OID:</source>
        <translation>ŞT/SN:</translation>
    </message>
    <message>
        <source>Company Form/Buyers Order ID</source>
        <translation>Şirket türü/Alıcı sipariş no</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-posta:</translation>
    </message>
    <message>
        <source>Paym/Cred:</source>
        <translation>Ödeme/Kredi:</translation>
    </message>
    <message>
        <source>Paymenttype/Credit</source>
        <translation>Ödeme türü/Kredi</translation>
    </message>
    <message>
        <source>Paym met:</source>
        <translation>Ödeme koşulu:</translation>
    </message>
    <message>
        <source>mdr.</source>
        <translation>ay</translation>
    </message>
    <message>
        <source>dg.</source>
        <translation>gün</translation>
    </message>
    <message>
        <source>Vou/Pro:</source>
        <translation>Kupon/Kom:</translation>
    </message>
    <message>
        <source>Voucher/Provision</source>
        <translation>Kupon/Komisyon</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Netto</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Bill</source>
        <translation>Fatura</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Hesap</translation>
    </message>
    <message>
        <source>Restaurant</source>
        <translation>Restoran</translation>
    </message>
    <message>
        <source>Lay-/Out:</source>
        <translation>Düzen/Çıkış:</translation>
    </message>
    <message>
        <source>Receipt Layout / Device output</source>
        <translation>Fiş düzeni / Çıkış aygıtı</translation>
    </message>
    <message>
        <source>No city found</source>
        <translation>Şehir bulunamadı</translation>
    </message>
    <message>
        <source>Invalid Range<byte value="xd"/>
Valid values hold between %1 and %2 ciphers</source>
        <translation>Geçersiz aralık<byte value="xd"/>
Geçerli değerler %1 ile %2 hane arasındadır</translation>
    </message>
    <message>
        <source>Current user have restricted access rights to perform chosen function</source>
        <translation>Geçerli kullanıcının seçilen işlev için erişim hakları kısıtlı</translation>
    </message>
</context>
<context>
    <name>vendrix::TFolioCardTiles</name>
    <message>
        <source>Online</source>
        <translation>Çevrimiçi</translation>
    </message>
    <message>
        <source>Online Payment</source>
        <translation>Çevrimiçi ödeme</translation>
    </message>
    <message>
        <source>Reservation is locked by another user</source>
        <translation>Rezervasyon başka bir kullanıcı tarafından kilitlendi</translation>
    </message>
</context>
<context>
    <name>vendrix::TMDIfolio</name>
    <message>
        <source>Day product not charged</source>
        <translation>Günlük ürün ücretlendirilmedi</translation>
    </message>
    <message>
        <source>READ ONLY</source>
        <translation>SALT OKUNUR</translation>
    </message>
    <message>
        <source>Package</source>
        <translation>Paket</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Silinenler</translation>
    </message>
    <message>
        <source>Moved</source>
        <translation>Taşınanlar</translation>
    </message>
    <message>
        <source>Swipe Card(s)</source>
        <translation>Kart okut</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Bakiye</translation>
    </message>
    <message>
        <source>Hide Debug</source>
        <translation>Hata ayıklamayı gizle</translation>
    </message>
    <message>
        <source>Full &amp;Expand/Collapse</source>
        <translation>Tümünü &amp;genişlet/daralt</translation>
    </message>
    <message>
        <source>Open Annex</source>
        <translation>Eki aç</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>İşaret</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Yazdırıldı</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Not</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Tutar</translation>
    </message>
    <message>
        <source>Pcs</source>
        <translation>Adet</translation>
    </message>
    <message>
        <source>Total price</source>
        <translation>Toplam fiyat</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Grp</source>
        <translation>Grup</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Fiş</translation>
    </message>
    <message>
        <source>Kitchen Message</source>
        <translation>Mutfak mesajı</translation>
    </message>
    <message>
        <source>KSM</source>
        <translation>KSM</translation>
    </message>
    <message>
        <source>Moved From Text</source>
        <translation>Taşındığı yer</translation>
    </message>
    <message>
        <source>Original Date</source>
        <translation>Asıl tarih</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Kullanıcı</translation>
    </message>
    <message>
        <source>(Balance</source>
        <translation>(Bakiye</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Varış</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Ayrılış</translation>
    </message>
    <message>
        <source> Reduction</source>
        <translation> İndirim</translation>
    </message>
    <message>
        <source>FCU was not ready, now recovered, you can retry action right away.<byte value="xd"/>%1</source>
        <translation>Kontrol birimi hazır değildi, şimdi düzeldi; işlemi hemen yeniden deneyebilirsiniz.<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Cancel to complete fiscal payment by balancing the folio and writing receipt.<byte value="xd"/>Proceeding with close action will remove the incomplete fiscal payment and all following transactions.</source>
        <translation>Mali ödemeyi folyoyu dengeleyip fiş yazarak tamamlamak için iptal edin.<byte value="xd"/>Kapatmaya devam ederseniz tamamlanmamış mali ödeme ve sonraki tüm işlemler kaldırılır.</translation>
    </message>
    <message>
        <source>This is a dayroom. No charging has been done.<byte value="xd"/>Do you wish to do this now?</source>
        <translation>Bu bir günlük oda. Henüz ücretlendirme yapılmadı.<byte value="xd"/>Şimdi yapmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>The reservation is not at departure (System date: '%1' have to be equal Departure date: '%2').</source>
        <translation>Rezervasyon ayrılış gününde değil (sistem tarihi '%1', ayrılış tarihi '%2' ile aynı olmalı).</translation>
    </message>
    <message>
        <source>Open Credit Card Transactions still exists.<byte value="xd"/>Sales folio can not be closed before the credit card(s) are all cancelled or checked out!</source>
        <translation>Hâlâ açık kredi kartı işlemleri var.<byte value="xd"/>Tüm kredi kartları iptal edilmeden veya kapatılmadan satış folyosu kapatılamaz!</translation>
    </message>
    <message>
        <source>The folio is closed and contains unprinted transactions. The folio need to be settled.<byte value="xd"/>Do you wish to print the bill now?</source>
        <translation>Folyo kapalı ve yazdırılmamış işlemler içeriyor. Folyonun kapatılması gerekiyor.<byte value="xd"/>Hesabı şimdi yazdırmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Consumption not charged since %1. Proceed with checkout?</source>
        <translation>Tüketim %1 tarihinden beri ücretlendirilmedi. Çıkışa devam edilsin mi?</translation>
    </message>
    <message>
        <source>&apos;Service charge&apos; ware missing. Please set it up in the Fee waregroup.</source>
        <translation>&apos;Service charge&apos; ürünü eksik. Lütfen ücret ürün grubunda tanımlayın.</translation>
    </message>
    <message>
        <source>Folio lines</source>
        <translation>Folyo satırları</translation>
    </message>
</context>
<context>
    <name>vendrix::TFolioLineDelegate</name>
    <message>
        <source>Mark</source>
        <translation>İşaret</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Yazdırıldı</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Not</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Grp</source>
        <translation>Grup</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmInvoiceNotPrinted</name>
    <message>
        <source>Confirm</source>
        <translation>Onayla</translation>
    </message>
    <message>
        <source>Some ledger/voucher at folio &lt;folio&gt; has not been printed?</source>
        <translation>&lt;folio&gt; numaralı folyodaki bazı cari hesap/kupon ödemeleri yazdırılmadı mı?</translation>
    </message>
    <message>
        <source>Remove &amp;Today</source>
        <translation>&amp;Bugünküleri kaldır</translation>
    </message>
    <message>
        <source>Remove today transactions</source>
        <translation>Bugünkü işlemleri kaldır</translation>
    </message>
    <message>
        <source>&amp;Remove &amp;Payment</source>
        <translation>&amp;Ödemeyi &amp;kaldır</translation>
    </message>
    <message>
        <source>Remove all ledger and voucher transactions</source>
        <translation>Tüm cari hesap ve kupon işlemlerini kaldır</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>DefaultButton is not visible. Please select another</source>
        <translation>Varsayılan düğme görünmüyor. Lütfen başka birini seçin</translation>
    </message>
</context>
<context>
    <name>vendrix::TformBill</name>
    <message>
        <source>Bills</source>
        <translation>Adisyonlar</translation>
    </message>
    <message>
        <source>Bill</source>
        <translation>Adisyon</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Fatura</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Düzen</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Şablon</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Otel</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Personel</translation>
    </message>
    <message>
        <source>Receipt %1 cannot be saved: the %2 it names does not exist.</source>
        <translation>%1 numaralı fiş kaydedilemiyor: belirtilen %2 mevcut değil.</translation>
    </message>
</context>
<context>
    <name>vendrix::TCustomerCreateForm</name>
    <message>
        <source>New customer</source>
        <translation>Yeni müşteri</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Misafir</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Şirket</translation>
    </message>
    <message>
        <source>Customer type</source>
        <translation>Müşteri türü</translation>
    </message>
    <message>
        <source>Last name / Company</source>
        <translation>Soyadı / Şirket</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Kaydet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>vendrix::TCustomerSearchForm</name>
    <message>
        <source>Customer search</source>
        <translation>Müşteri arama</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Ara</translation>
    </message>
    <message>
        <source>Last name / Company</source>
        <translation>Soyadı / Şirket</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Owner invoice</source>
        <translation>Mal sahibi faturası</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Ev</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>New c&amp;ustomer</source>
        <translation>Yeni m&amp;üşteri</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Customer no.</source>
        <translation>Müşteri no.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>İsim</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Şehir</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Reservation</source>
        <translation>Rezervasyon</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation>Geçici</translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation>Ön kayıt</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Onaylı</translation>
    </message>
    <message>
        <source>Guaranteed</source>
        <translation>Garantili</translation>
    </message>
    <message>
        <source>Waitinglist</source>
        <translation>Bekleme listesi</translation>
    </message>
    <message>
        <source>Course Reservation</source>
        <translation>Kurs rezervasyonu</translation>
    </message>
    <message>
        <source>Main course</source>
        <translation>Ana kurs</translation>
    </message>
    <message>
        <source>&amp;New res.</source>
        <translation>&amp;Yeni rez.</translation>
    </message>
    <message>
        <source>Create the reservation without a customer</source>
        <translation>Rezervasyonu müşterisiz oluştur</translation>
    </message>
    <message>
        <source>BWR enroll</source>
        <translation>BWR kaydı</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Tekli</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grup</translation>
    </message>
    <message>
        <source>Walk-in</source>
        <translation>Kapıdan</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Konferans</translation>
    </message>
    <message>
        <source>Daymeeting</source>
        <translation>Günlük toplantı</translation>
    </message>
    <message>
        <source>Dayroom</source>
        <translation>Günlük oda</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Diğer</translation>
    </message>
</context>
<context>
    <name>vendrix::TformSearchResultInvoice</name>
    <message>
        <source>Folio</source>
        <translation>Folyo</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Otel</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Soyadı</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Şehir</translation>
    </message>
    <message>
        <source>Bill</source>
        <translation>Adisyon</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Fatura</translation>
    </message>
    <message>
        <source>Bill date</source>
        <translation>Adisyon tarihi</translation>
    </message>
    <message>
        <source>Res. no.</source>
        <translation>Rez. no.</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Misafir</translation>
    </message>
    <message>
        <source>Customer no.</source>
        <translation>Müşteri no.</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Varış</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Ayrılış</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Bakiye</translation>
    </message>
    <message>
        <source>Invoice search result</source>
        <translation>Fatura arama sonucu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Aç</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmSearchCriteriaInvoiceOld</name>
    <message>
        <source>Invoice search</source>
        <translation>Fatura arama</translation>
    </message>
    <message>
        <source>A last name, or &quot;first name, last name&quot;</source>
        <translation>Bir soyadı veya &quot;ad, soyad&quot;</translation>
    </message>
    <message>
        <source>Invoice date</source>
        <translation>Fatura tarihi</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>İsim</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Customer no.</source>
        <translation>Müşteri no.</translation>
    </message>
    <message>
        <source>Folio no.</source>
        <translation>Folyo no.</translation>
    </message>
    <message>
        <source>Bill no.</source>
        <translation>Adisyon no.</translation>
    </message>
    <message>
        <source>Invoice no.</source>
        <translation>Fatura no.</translation>
    </message>
    <message>
        <source>Res. no.</source>
        <translation>Rez. no.</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Şehir</translation>
    </message>
    <message>
        <source>Zip code</source>
        <translation>Posta kodu</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Ara</translation>
    </message>
    <message>
        <source>&amp;New Inv.</source>
        <translation>&amp;Yeni fat.</translation>
    </message>
    <message>
        <source>Made new invoice</source>
        <translation>Yeni fatura oluştur</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>Show Calender</source>
        <translation>Takvimi göster</translation>
    </message>
    <message>
        <source>Hide Calender</source>
        <translation>Takvimi gizle</translation>
    </message>
    <message>
        <source>Use Calendar to chose period</source>
        <translation>Dönemi seçmek için takvimi kullanın</translation>
    </message>
    <message>
        <source>Choose amounts to use in search criteria</source>
        <translation>Arama ölçütlerinde kullanılacak tutarları seçin</translation>
    </message>
    <message>
        <source>Use Types, Min and/or Max to specify the amount</source>
        <translation>Tutarı belirtmek için türleri, en az ve/veya en çok değerini kullanın</translation>
    </message>
    <message>
        <source>Choose Payments to search  for within the amount interval</source>
        <translation>Tutar aralığında aranacak ödemeleri seçin</translation>
    </message>
    <message>
        <source>Reference no.:</source>
        <translation>Referans no.:</translation>
    </message>
    <message>
        <source>Guest no.:</source>
        <translation>Misafir no.:</translation>
    </message>
    <message>
        <source>Folio no.:</source>
        <translation>Folyo no.:</translation>
    </message>
    <message>
        <source>Bill no.:</source>
        <translation>Fiş no.:</translation>
    </message>
    <message>
        <source>Invoice no.:</source>
        <translation>Fatura no.:</translation>
    </message>
    <message>
        <source>Alt.Res.Id:</source>
        <translation>Alt. rez. no:</translation>
    </message>
    <message>
        <source>Ownerhouse no:</source>
        <translation>Mal sahibi ev no:</translation>
    </message>
    <message>
        <source>Dates:</source>
        <translation>Tarihler:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Soyadı:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Adı:</translation>
    </message>
    <message>
        <source>Customer type:</source>
        <translation>Müşteri türü:</translation>
    </message>
    <message>
        <source>Customer no.:</source>
        <translation>Müşteri no.:</translation>
    </message>
    <message>
        <source>Cpr no:</source>
        <translation>Kimlik no:</translation>
    </message>
    <message>
        <source>Zipcode/City:</source>
        <translation>Posta kodu/şehir:</translation>
    </message>
    <message>
        <source>Total amount:</source>
        <translation>Toplam tutar:</translation>
    </message>
    <message>
        <source>Total Min/Max:</source>
        <translation>Toplam en az/en çok:</translation>
    </message>
    <message>
        <source>Payment:</source>
        <translation>Ödeme:</translation>
    </message>
    <message>
        <source>Debtor no:</source>
        <translation>Borçlu no:</translation>
    </message>
    <message>
        <source>EAN no:</source>
        <translation>EAN numarası:</translation>
    </message>
    <message>
        <source>Debtor Acc.:</source>
        <translation>Borçlu hesabı:</translation>
    </message>
    <message>
        <source> Criteria </source>
        <translation> Ölçütler </translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Temizle</translation>
    </message>
    <message>
        <source>Clear all entered search criteria</source>
        <translation>Girilen tüm arama ölçütlerini temizle</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Misafir</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Şirket</translation>
    </message>
    <message>
        <source>Agency</source>
        <translation>Acente</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Temsilci</translation>
    </message>
    <message>
        <source>CompanyCorp</source>
        <translation>Şirketler grubu</translation>
    </message>
    <message>
        <source>Invoice (Inv)</source>
        <translation>Fatura (Ftr)</translation>
    </message>
    <message>
        <source>Reservation (Res)</source>
        <translation>Rezervasyon (Rez)</translation>
    </message>
    <message>
        <source>Arrival (Arr)</source>
        <translation>Geliş (Gel)</translation>
    </message>
    <message>
        <source>Departure (Dep)</source>
        <translation>Ayrılış (Ayr)</translation>
    </message>
    <message>
        <source>Transaction (Tr)</source>
        <translation>İşlem (İş)</translation>
    </message>
    <message>
        <source>Payment (P)</source>
        <translation>Ödeme (Ö)</translation>
    </message>
    <message>
        <source>Folio (F)</source>
        <translation>Folyo (F)</translation>
    </message>
    <message>
        <source> Recent </source>
        <translation> Son kullanılanlar </translation>
    </message>
    <message>
        <source>No columns for recent objects!</source>
        <translation>Son kullanılan nesneler için sütun yok!</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Ne zaman</translation>
    </message>
    <message>
        <source>LastName/Arr.</source>
        <translation>Soyadı/Varış</translation>
    </message>
    <message>
        <source>Folio/Bill</source>
        <translation>Folyo/Fiş</translation>
    </message>
</context>
<context>
    <name>vendrix::TFolioActionRules</name>
    <message>
        <source> ware(s)</source>
        <translation> ürün</translation>
    </message>
    <message>
        <source>&amp;Mark</source>
        <translation>&amp;İşaretle</translation>
    </message>
    <message>
        <source>Un&amp;mark</source>
        <translation>İşareti &amp;kaldır</translation>
    </message>
</context>
<context>
    <name>vendrix::TResSelectStatusForm</name>
    <message>
        <source>Choose Reservationstatuses</source>
        <translation>Rezervasyon durumlarını seçin</translation>
    </message>
    <message>
        <source> Reservationstatuses </source>
        <translation> Rezervasyon durumları </translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Onaylı</translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation>Geçici</translation>
    </message>
    <message>
        <source>Guaranteed</source>
        <translation>Garantili</translation>
    </message>
    <message>
        <source>Waitinglist</source>
        <translation>Bekleme listesi</translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation>Belirsiz</translation>
    </message>
    <message>
        <source>Inhouse</source>
        <translation>Otelde</translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation>Ayrıldı</translation>
    </message>
    <message>
        <source>X-Cancelled</source>
        <translation>X-İptal edildi</translation>
    </message>
    <message>
        <source>Noshow</source>
        <translation>Gelmedi</translation>
    </message>
    <message>
        <source>No status</source>
        <translation>Durum yok</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Tümü</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Hiçbiri</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Varsayılan</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
</context>
<context>
    <name>TEFiscalAudit_NO</name>
    <message>
        <source>No folder is set for the SAF-T file: set the export file location (hsExportFileLocation) first.</source>
        <translation>SAF-T dosyası için klasör ayarlanmamış: önce dışa aktarma dosyası konumunu (hsExportFileLocation) ayarlayın.</translation>
    </message>
    <message>
        <source>The SAF-T file was not made: %1</source>
        <translation>SAF-T dosyası oluşturulmadı: %1</translation>
    </message>
</context>
<context>
    <name>TSetUpRight</name>
    <message>
        <source>Hotel Setup</source>
        <translation>Otel ayarları</translation>
    </message>
    <message>
        <source>Master login</source>
        <translation>Ana oturum açma</translation>
    </message>
    <message>
        <source>Current user have restricted access rights to perform chosen function</source>
        <translation>Geçerli kullanıcının seçilen işlev için erişim hakları kısıtlı</translation>
    </message>
    <message>
        <source>Missing right: %1</source>
        <translation>Eksik hak: %1</translation>
    </message>
</context>
<context>
    <name>TReportLayouts</name>
    <message>
        <source>Invoice specification</source>
        <translation>Fatura dökümü</translation>
    </message>
    <message>
        <source>Invoice specification of Bill No </source>
        <translation>Fatura dökümü, fiş no. </translation>
    </message>
    <message>
        <source> of </source>
        <translation> / </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Pcs</source>
        <translation>Adet</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>Price wTax</source>
        <translation>KDV dahil fiyat</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Fiyat</translation>
    </message>
    <message>
        <source>Tax%</source>
        <translation>KDV%</translation>
    </message>
    <message>
        <source>Total VAT:</source>
        <translation>Toplam KDV:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Fiş</translation>
    </message>
    <message>
        <source>Folio No</source>
        <translation>Folyo No</translation>
    </message>
    <message>
        <source>Waregroup</source>
        <translation>Ürün grubu</translation>
    </message>
    <message>
        <source>Total Price</source>
        <translation>Toplam fiyat</translation>
    </message>
    <message>
        <source>Tax incl.</source>
        <translation>KDV dahil</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>KDV</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Kullanıcı</translation>
    </message>
    <message>
        <source>Serial No /</source>
        <translation>Seri No /</translation>
    </message>
    <message>
        <source>Cash Reg Mark</source>
        <translation>Yazarkasa işareti</translation>
    </message>
    <message>
        <source>Order No</source>
        <translation>Sıra No</translation>
    </message>
    <message>
        <source>Group Order No</source>
        <translation>Grup sıra No</translation>
    </message>
    <message>
        <source>Old Price</source>
        <translation>Eski fiyat</translation>
    </message>
    <message>
        <source>New Price</source>
        <translation>Yeni fiyat</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Ürün</translation>
    </message>
    <message>
        <source>ProductPriceDate</source>
        <translation>Ürün fiyat tarihi</translation>
    </message>
    <message>
        <source>Room Type</source>
        <translation>Oda tipi</translation>
    </message>
    <message>
        <source>CRM / FCU Se No:</source>
        <translation>CRM / FCU Seri No:</translation>
    </message>
    <message>
        <source>- Receipt content</source>
        <translation>- Fiş içeriği</translation>
    </message>
    <message>
        <source>Archive Type List &amp; Abbreviations</source>
        <translation>Arşiv türleri ve kısaltmalar</translation>
    </message>
    <message>
        <source>Bill</source>
        <translation>Fatura</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referans</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Müşteri</translation>
    </message>
    <message>
        <source>Folio</source>
        <translation>Folyo</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Tutar</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Sayfa</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Toplamlar</translation>
    </message>
    <message>
        <source>Group Totals</source>
        <translation>Grup toplamları</translation>
    </message>
    <message>
        <source>Open table count and total amount </source>
        <translation>Açık masa sayısı ve toplam tutar </translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Sayı</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Toplam</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grup</translation>
    </message>
    <message>
        <source>Ware</source>
        <translation>Ürün</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Hesap</translation>
    </message>
    <message>
        <source> totals......................................:</source>
        <translation> toplamı......................................:</translation>
    </message>
    <message>
        <source>On: </source>
        <translation>Tarih: </translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Toplam:</translation>
    </message>
    <message>
        <source>Grand Total:</source>
        <translation>Genel toplam:</translation>
    </message>
    <message>
        <source>Grand total:</source>
        <translation>Genel toplam:</translation>
    </message>
    <message>
        <source>Teller Info</source>
        <translation>Teller bilgisi</translation>
    </message>
    <message>
        <source>Orvanta Info</source>
        <translation>Orvanta bilgisi</translation>
    </message>
    <message>
        <source>Card Number</source>
        <translation>Kart Numarası</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal no.</translation>
    </message>
    <message>
        <source>Gift Cert. Number</source>
        <translation>Hediye çeki no.</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>Kullanıcı kimliği</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Otel</translation>
    </message>
    <message>
        <source>Expire Date</source>
        <translation>Son kullanma tarihi</translation>
    </message>
    <message>
        <source>Card No.</source>
        <translation>Kart no.</translation>
    </message>
    <message>
        <source>Issue</source>
        <translation>Düzenleme</translation>
    </message>
    <message>
        <source>Redeem</source>
        <translation>Kullanım</translation>
    </message>
    <message>
        <source>Prolong Date</source>
        <translation>Uzatma tarihi</translation>
    </message>
    <message>
        <source>New expire date</source>
        <translation>Yeni son kullanma tarihi</translation>
    </message>
    <message>
        <source>Old expire date</source>
        <translation>Eski son kullanma tarihi</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Reference no.</source>
        <translation>Rezervasyon no.</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Geliş</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Ayrılış</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Bakiye</translation>
    </message>
    <message>
        <source>Payment type on res</source>
        <translation>Rez. ödeme türü</translation>
    </message>
    <message>
        <source>Payment type on res.</source>
        <translation>Rez. ödeme türü</translation>
    </message>
    <message>
        <source>Customer no.</source>
        <translation>Müşteri no.</translation>
    </message>
    <message>
        <source>Cust. no.</source>
        <translation>Müş. no.</translation>
    </message>
    <message>
        <source>Folio no.</source>
        <translation>Folyo no.</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Şirket</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Page line count:</source>
        <translation>Sayfadaki satır:</translation>
    </message>
    <message>
        <source>Page balance:</source>
        <translation>Sayfa bakiyesi:</translation>
    </message>
    <message>
        <source>Acc. balance:</source>
        <translation>Birikimli bakiye:</translation>
    </message>
    <message>
        <source>Total line count:</source>
        <translation>Toplam satır:</translation>
    </message>
    <message>
        <source>Total balance:</source>
        <translation>Toplam bakiye:</translation>
    </message>
    <message>
        <source>Inhouse debtors</source>
        <translation>Konaklayan borçlular</translation>
    </message>
    <message>
        <source>Debtor Amount</source>
        <translation>Borç tutarı</translation>
    </message>
    <message>
        <source>Inhouse Amount</source>
        <translation>Konaklama tutarı</translation>
    </message>
    <message>
        <source>Primo</source>
        <translation>Açılış</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Hareket</translation>
    </message>
    <message>
        <source>Ultimo</source>
        <translation>Kapanış</translation>
    </message>
    <message>
        <source>Due Deposit</source>
        <translation>Vadesi gelen depozito</translation>
    </message>
    <message>
        <source>Wanted Deposit</source>
        <translation>İstenen depozito</translation>
    </message>
    <message>
        <source>Debtor</source>
        <translation>Borçlu</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Adet</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puan</translation>
    </message>
    <message>
        <source>Subtotal:</source>
        <translation>Ara toplam:</translation>
    </message>
    <message>
        <source>Total......................................................:</source>
        <translation>Toplam......................................................:</translation>
    </message>
    <message>
        <source>Account receivable report</source>
        <translation>Alacaklar raporu</translation>
    </message>
    <message>
        <source>Account receivable deposits report</source>
        <translation>Alacak ödemeleri raporu</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Fatura no.</translation>
    </message>
    <message>
        <source>Created Date</source>
        <translation>Oluşturma tarihi</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Vade</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Ödenen</translation>
    </message>
    <message>
        <source>Payment Date</source>
        <translation>Ödeme tarihi</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Proje</translation>
    </message>
    <message>
        <source>CVR nr.:</source>
        <translation>Vergi no.:</translation>
    </message>
    <message>
        <source>Dato:</source>
        <translation>Tarih:</translation>
    </message>
    <message>
        <source>Rykker</source>
        <translation>Hatırlatma</translation>
    </message>
    <message>
        <source>Faktura dato</source>
        <translation>Fatura tarihi</translation>
    </message>
    <message>
        <source>Faktura</source>
        <translation>Fatura</translation>
    </message>
    <message>
        <source>Forfald</source>
        <translation>Vade</translation>
    </message>
    <message>
        <source>Beløb</source>
        <translation>Tutar</translation>
    </message>
    <message>
        <source>Vi gør venligst opmærksom på, at ovennævnte beløb er forfalden til betaling. De bedes indbetale beløbet omgående.</source>
        <translation>Yukarıdaki tutarın ödeme vadesinin geçtiğini hatırlatırız. Lütfen tutarı derhal ödeyiniz.</translation>
    </message>
    <message>
        <source>Cash Register marking</source>
        <translation>Yazar kasa işareti</translation>
    </message>
    <message>
        <source>Serial no</source>
        <translation>Seri no</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Kaydedildi</translation>
    </message>
    <message>
        <source>VAT summary:</source>
        <translation>KDV özeti:</translation>
    </message>
    <message>
        <source>VAT %</source>
        <translation>KDV %</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>VAT</source>
        <translation>KDV</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Brüt</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Bahşiş</translation>
    </message>
    <message>
        <source>Credit sales</source>
        <translation>Veresiye satışlar</translation>
    </message>
    <message>
        <source>Line deletions</source>
        <translation>Silinen satırlar</translation>
    </message>
    <message>
        <source>Return receipts</source>
        <translation>İade fişleri</translation>
    </message>
    <message>
        <source>Credit notes</source>
        <translation>Alacak dekontları</translation>
    </message>
    <message>
        <source>Void receipts</source>
        <translation>İptal edilen fişler</translation>
    </message>
    <message>
        <source>Bill cancellations</source>
        <translation>İptal edilen hesaplar</translation>
    </message>
    <message>
        <source>Gift Certificate</source>
        <translation>Hediye Çeki</translation>
    </message>
    <message>
        <source>Chain</source>
        <translation>Zincir</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Aktarım</translation>
    </message>
    <message>
        <source>Cash Box:</source>
        <translation>Kasa:</translation>
    </message>
    <message>
        <source>Sales:</source>
        <translation>Satışlar:</translation>
    </message>
    <message>
        <source>Goods</source>
        <translation>Mallar</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Hizmetler</translation>
    </message>
    <message>
        <source>Returns</source>
        <translation>İadeler</translation>
    </message>
    <message>
        <source>Ware Group</source>
        <translation>Mal grubu</translation>
    </message>
    <message>
        <source>Discount:</source>
        <translation>İndirim:</translation>
    </message>
    <message>
        <source>Other Reg:</source>
        <translation>Diğer kayıtlar:</translation>
    </message>
    <message>
        <source>Payment:</source>
        <translation>Ödeme:</translation>
    </message>
    <message>
        <source>Payment type</source>
        <translation>Ödeme türü</translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>Toplam tutar</translation>
    </message>
    <message>
        <source>Other:</source>
        <translation>Diğer:</translation>
    </message>
    <message>
        <source>Cash receipts</source>
        <translation>Satış fişleri</translation>
    </message>
    <message>
        <source>Cash box openings</source>
        <translation>Çekmece açılışları</translation>
    </message>
    <message>
        <source>Incomplete sales</source>
        <translation>Tamamlanmamış satışlar</translation>
    </message>
    <message>
        <source>Receipt copies</source>
        <translation>Fiş kopyaları</translation>
    </message>
    <message>
        <source>Registrations in practice mode</source>
        <translation>Alıştırma modundaki kayıtlar</translation>
    </message>
    <message>
        <source>Opening petty cash</source>
        <translation>Açılış bozuk para</translation>
    </message>
    <message>
        <source>Proforma receipts</source>
        <translation>Proforma fişler</translation>
    </message>
    <message>
        <source>Grand Total Sales</source>
        <translation>Genel toplam satışlar</translation>
    </message>
    <message>
        <source>Grand Total Returns</source>
        <translation>Genel toplam iadeler</translation>
    </message>
    <message>
        <source>Grand Total Netto</source>
        <translation>Genel toplam net</translation>
    </message>
    <message>
        <source>Page </source>
        <translation>Sayfa </translation>
    </message>
</context>
<context>
    <name>TReportBuilderComponent</name>
    <message>
        <source>Error creating Report. The selected file is probably already open!<byte value="xd"/>
Please try again with a new file name.</source>
        <translation>Rapor oluşturulurken hata oluştu. Seçilen dosya büyük olasılıkla zaten açık!<byte value="xd"/>
Lütfen yeni bir dosya adıyla tekrar deneyin.</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.<byte value="xd"/>
It is in %2.</source>
        <translation>Rapor %1 olarak kaydedilemedi.<byte value="xd"/>
Rapor şurada: %2.</translation>
    </message>
    <message>
        <source>Not able to email report. Directory does not exists or no access: </source>
        <translation>Rapor e-postayla gönderilemiyor. Klasör yok veya erişim izni yok: </translation>
    </message>
    <message>
        <source>The report cannot be saved as %1: files ending in &quot;.%2&quot; are not written.<byte value="xd"/>
Use a name ending in .pdf, .htm, .xlsx, .csv or .xml.</source>
        <translation>Rapor %1 olarak kaydedilemez: &quot;.%2&quot; ile biten dosyalar yazılmaz.<byte value="xd"/>
.pdf, .htm, .xlsx, .csv veya .xml ile biten bir ad kullanın.</translation>
    </message>
</context>
<context>
    <name>vendrix::TDepartmentSetupForm</name>
    <message>
        <source>Departments</source>
        <translation>Departmanlar</translation>
    </message>
    <message>
        <source> Departments</source>
        <translation> Departmanlar</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numara</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Sort number</source>
        <translation>Sıra numarası</translation>
    </message>
</context>
<context>
    <name>TDepartmentXX</name>
    <message>
        <source>The department &quot;%1&quot; has no department character: all 35 are in use.</source>
        <translation>&quot;%1&quot; departmanının departman karakteri yok: 35 karakterin tümü kullanımda.</translation>
    </message>
    <message>
        <source>The department with the character &quot;%1&quot; has no name.</source>
        <translation>&quot;%1&quot; karakterli departmanın adı yok.</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmSalesNote</name>
    <message>
        <source>Note</source>
        <translation>Not</translation>
    </message>
    <message>
        <source>  Sales note:</source>
        <translation>  Satış notu:</translation>
    </message>
    <message>
        <source>  Folio note:</source>
        <translation>  Folyo notu:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>The reception note is locked by another user and can only be viewed</source>
        <translation>Resepsiyon notu başka bir kullanıcı tarafından kilitlendi ve yalnızca görüntülenebilir</translation>
    </message>
    <message>
        <source>Note changed, are you sure you wish to cancel?</source>
        <translation>Not değiştirildi, iptal etmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Enlarge page 1</source>
        <translation>Sayfa 1&apos;i büyüt</translation>
    </message>
    <message>
        <source>Clear color</source>
        <translation>Rengi temizle</translation>
    </message>
</context>
<context>
    <name>vendrix::TrbPrintPreview</name>
    <message>
        <source>Print preview</source>
        <translation>Baskı önizleme</translation>
    </message>
    <message>
        <source>Auto Search</source>
        <translation>Otomatik arama</translation>
    </message>
    <message>
        <source>Print Report</source>
        <translation>Raporu yazdır</translation>
    </message>
    <message>
        <source>Whole Page</source>
        <translation>Tam sayfa</translation>
    </message>
    <message>
        <source>Page Width</source>
        <translation>Sayfa genişliği</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>İlk sayfa</translation>
    </message>
    <message>
        <source>Prior Page</source>
        <translation>Önceki sayfa</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Sonraki sayfa</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Son sayfa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Document could not be printed.</source>
        <translation>Belge yazdırılamadı.</translation>
    </message>
</context>
<context>
    <name>vendrix::TReportViewer</name>
    <message>
        <source>Generating report...</source>
        <translation>Rapor oluşturuluyor...</translation>
    </message>
    <message>
        <source>No pages.</source>
        <translation>Sayfa yok.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>İptal edildi.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Sayfa %1 / %2</translation>
    </message>
</context>
<context>
    <name>TReportFormXX</name>
    <message>
        <source>Multible hotels</source>
        <translation>Birden fazla otel</translation>
    </message>
    <message>
        <source>Multiple hotels</source>
        <translation>Birden fazla otel</translation>
    </message>
    <message>
        <source>All hotels</source>
        <translation>Tüm oteller</translation>
    </message>
    <message>
        <source>Prices corrected with the following VAT factor: %1</source>
        <translation>Fiyatlar şu KDV katsayısıyla düzeltildi: %1</translation>
    </message>
    <message>
        <source>Correct w. VAT Factor: %1</source>
        <translation>KDV katsayısıyla düzelt: %1</translation>
    </message>
    <message>
        <source>Preparing the report...</source>
        <translation>Rapor hazırlanıyor...</translation>
    </message>
    <message>
        <source>Time spent: </source>
        <translation>Geçen süre: </translation>
    </message>
    <message>
        <source>%0:s %1:s kl. %2:s</source>
        <translation>%0:s %1:s saat %2:s</translation>
    </message>
    <message>
        <source>No printer is set up on this computer.<byte value="xd"/>
Save the report as a PDF file instead?</source>
        <translation>Bu bilgisayarda kurulu yazıcı yok.<byte value="xd"/>
Raporu bunun yerine PDF dosyası olarak kaydetmek ister misiniz?</translation>
    </message>
    <message>
        <source>%0:s %1:s at %2:s</source>
        <translation>%0:s %1:s saat %2:s</translation>
    </message>
</context>
<context>
    <name>vendrix::TStandardReportModulForm_W10</name>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Dönem</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sıralama</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtreler</translation>
    </message>
    <message>
        <source>Digital reports</source>
        <translation>Dijital raporlar</translation>
    </message>
    <message>
        <source>Excel format 1</source>
        <translation>Excel biçimi 1</translation>
    </message>
    <message>
        <source>Excel format 2</source>
        <translation>Excel biçimi 2</translation>
    </message>
    <message>
        <source>Save report as</source>
        <translation>Raporu farklı kaydet</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapor</translation>
    </message>
</context>
<context>
    <name>TCashBoxReportForm</name>
    <message>
        <source>X daily report for %s</source>
        <translation>%s için X gün raporu</translation>
    </message>
    <message>
        <source>Z daily report for %s</source>
        <translation>%s için Z gün raporu</translation>
    </message>
    <message>
        <source>Building %s report...</source>
        <translation>%s raporu hazırlanıyor...</translation>
    </message>
    <message>
        <source>Cashbox</source>
        <translation>Kasa</translation>
    </message>
    <message>
        <source>Print serial number: </source>
        <translation>Baskı seri numarası: </translation>
    </message>
    <message>
        <source>Report has already been printed by %s on %s&#xd;
Do you want to reprint the report?</source>
        <translation>Rapor zaten %s tarafından %s tarihinde yazdırıldı&#xd;
Raporu yeniden yazdırmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>No items meet selected criteria</source>
        <translation>Seçilen ölçütlere uyan kayıt yok</translation>
    </message>
    <message>
        <source>CVR: </source>
        <translation>CVR: </translation>
    </message>
    <message>
        <source>Org. no.: </source>
        <translation>Kuruluş no.: </translation>
    </message>
</context>
<context>
    <name>vendrix::TCashBoxReportForm</name>
    <message>
        <source>Updating cash box grand totals</source>
        <translation>Kasa genel toplamları güncelleniyor</translation>
    </message>
    <message>
        <source>It may take several minutes</source>
        <translation>Birkaç dakika sürebilir</translation>
    </message>
    <message>
        <source>X/Z report</source>
        <translation>X/Z raporu</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Otel</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Hiçbiri</translation>
    </message>
    <message>
        <source>Page per cash box</source>
        <translation>Kasa başına sayfa</translation>
    </message>
    <message>
        <source>Incl. del. Cash box</source>
        <translation>Silinen kasalar dahil</translation>
    </message>
    <message>
        <source>Include Deleted Cash box</source>
        <translation>Silinmiş kasaları dahil et</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>Norveç</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>İsveç</translation>
    </message>
    <message>
        <source>Selected date</source>
        <translation>Seçilen tarih</translation>
    </message>
</context>
<context>
    <name>vendrix::TJournalReportFrm</name>
    <message>
        <source>Electronic journal report</source>
        <translation>Elektronik günlük raporu</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Otel</translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>Bölümler</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Personel</translation>
    </message>
    <message>
        <source>Ware groups</source>
        <translation>Ürün grupları</translation>
    </message>
    <message>
        <source>Ware</source>
        <translation>Ürün</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Hiçbiri</translation>
    </message>
    <message>
        <source>Abc</source>
        <translation>Abc</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Show cancelled wares/payments</source>
        <translation>İptal edilen ürünleri/ödemeleri göster</translation>
    </message>
    <message>
        <source>Include deactivated/deleted Staff</source>
        <translation>Devre dışı/silinmiş personeli dahil et</translation>
    </message>
    <message>
        <source>Cash Box</source>
        <translation>Kasa</translation>
    </message>
    <message>
        <source>Just Save to XML file</source>
        <translation>Yalnızca XML dosyasına kaydet</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Dün</translation>
    </message>
    <message>
        <source>Selected from date</source>
        <translation>Seçilen başlangıç tarihi</translation>
    </message>
    <message>
        <source>Selected to date</source>
        <translation>Seçilen bitiş tarihi</translation>
    </message>
    <message>
        <source>Save the SAF-T file in</source>
        <translation>SAF-T dosyasını şuraya kaydet</translation>
    </message>
</context>
<context>
    <name>TJournalReportFrm</name>
    <message>
        <source>Electronic journal on %s</source>
        <translation>%s tarihli elektronik günlük</translation>
    </message>
    <message>
        <source>Electronic journal on %0:s to %1:s</source>
        <translation>%0:s - %1:s tarihli elektronik günlük</translation>
    </message>
    <message>
        <source>Org.No: %s</source>
        <translation>Vergi No: %s</translation>
    </message>
    <message>
        <source>MfcId: %s -- CtrlC: %s</source>
        <translation>Üretici No: %s -- Kontrol kodu: %s</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Yok&gt;</translation>
    </message>
    <message>
        <source>Page %0:s of %1:s</source>
        <translation>Sayfa %0:s / %1:s</translation>
    </message>
    <message>
        <source>Building %s report...</source>
        <translation>%s raporu hazırlanıyor...</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>Günlük</translation>
    </message>
    <message>
        <source>No items meet selected criteria</source>
        <translation>Seçilen ölçütlere uyan kayıt yok</translation>
    </message>
    <message>
        <source>The file %s could not be written.</source>
        <translation>%s dosyası yazılamadı.</translation>
    </message>
</context>
<context>
    <name>TRoomKL</name>
    <message>
        <source>Day</source>
        <translation>Gün</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Hafta</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Ay</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Only available</source>
        <translation>Yalnızca müsait</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Temiz</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Kullanılmış</translation>
    </message>
    <message>
        <source>Pick-up</source>
        <translation>Toparlama</translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>Acil</translation>
    </message>
    <message>
        <source>Ongoing</source>
        <translation>Devam ediyor</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Ayrılış</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Konaklama</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Yok&gt;</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Yüzde</translation>
    </message>
    <message>
        <source>Fixed rate</source>
        <translation>Sabit tutar</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Ürün</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Kural</translation>
    </message>
    <message>
        <source>Allocation is locked on this reservation.</source>
        <translation>Bu rezervasyonda oda tahsisi kilitli.</translation>
    </message>
    <message>
        <source>Do you wish to continue?</source>
        <translation>Devam etmek istiyor musunuz?</translation>
    </message>
</context>
<context>
    <name>TRoomTypeKL</name>
    <message>
        <source>Not defined</source>
        <translation>Tanımlanmamış</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Oda</translation>
    </message>
    <message>
        <source>Summerhouse</source>
        <translation>Yazlık</translation>
    </message>
    <message>
        <source>Apartment</source>
        <translation>Daire</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Dahili</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Harici</translation>
    </message>
    <message>
        <source>Virtual</source>
        <translation>Sanal</translation>
    </message>
</context>
<context>
    <name>TReservationKL</name>
    <message>
        <source>Confirmed</source>
        <translation>Onaylı</translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation>Geçici</translation>
    </message>
    <message>
        <source>Guaranteed</source>
        <translation>Garantili</translation>
    </message>
    <message>
        <source>Waitinglist</source>
        <translation>Bekleme listesi</translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation>Belirsiz</translation>
    </message>
    <message>
        <source>Inhouse</source>
        <translation>Otelde</translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation>Ayrıldı</translation>
    </message>
    <message>
        <source>X-Cancelled</source>
        <translation>X-İptal edildi</translation>
    </message>
    <message>
        <source>Noshow</source>
        <translation>Gelmedi</translation>
    </message>
    <message>
        <source>No status</source>
        <translation>Durum yok</translation>
    </message>
    <message>
        <source>CPGWTIOXN</source>
        <extracomment>One capital letter for each of the statuses Confirmed, Provisional, Guaranteed, Waitinglist, Tentative, Inhouse, Out of house, X-Cancelled and Noshow, in this order, each letter once: the letters the statuses are typed by where their names begin alike.</extracomment>
        <translation>OGRLBTAXM</translation>
    </message>
    <message>
        <source>Reservation status criteria: %1</source>
        <translation>Rezervasyon durumu ölçütleri: %1</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Otel</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Ref.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>St.</source>
        <translation>Dr.</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Soyadı</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Adı</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Alt.res.no.</source>
        <translation>Alt.rez.no.</translation>
    </message>
    <message>
        <source>CRS Confirmation</source>
        <translation>CRS onayı</translation>
    </message>
    <message>
        <source>CRS Leg no.</source>
        <translation>CRS bölüm no.</translation>
    </message>
    <message>
        <source>pcs.</source>
        <translation>adet</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Varış</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Ayrılış</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Oda</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Hall</source>
        <translation>Salon</translation>
    </message>
    <message>
        <source>Ad.</source>
        <translation>Yet.</translation>
    </message>
    <message>
        <source>C1.</source>
        <translation>Ç1.</translation>
    </message>
    <message>
        <source>C2.</source>
        <translation>Ç2.</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>Point of Sale</source>
        <translation>Satış noktası</translation>
    </message>
    <message>
        <source>Allotment</source>
        <translation>Allotman</translation>
    </message>
    <message>
        <source>Cancellation no.</source>
        <translation>İptal no.</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Contact person</source>
        <translation>İlgili kişi</translation>
    </message>
    <message>
        <source>Agency</source>
        <translation>Acente</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Acente temsilcisi</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Oluşturuldu</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Ürün</translation>
    </message>
    <message>
        <source>Med.</source>
        <translation>Tıb.</translation>
    </message>
    <message>
        <source>BWR Status</source>
        <translation>BWR durumu</translation>
    </message>
    <message>
        <source>BWR Tier</source>
        <translation>BWR seviyesi</translation>
    </message>
    <message>
        <source>BWR Program</source>
        <translation>BWR programı</translation>
    </message>
    <message>
        <source>BWR Points</source>
        <translation>BWR puanları</translation>
    </message>
    <message>
        <source>BWR Member</source>
        <translation>BWR üyesi</translation>
    </message>
    <message>
        <source>Serial no.</source>
        <translation>Seri no.</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Müsait</translation>
    </message>
    <message>
        <source>OutOfOrder</source>
        <translation>Arızalı</translation>
    </message>
    <message>
        <source>OutForService</source>
        <translation>Serviste</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Değiştirildi</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>İptal edildi</translation>
    </message>
    <message>
        <source>Moved from another hotel</source>
        <translation>Başka bir otelden taşındı</translation>
    </message>
    <message>
        <source>Moved to another hotel</source>
        <translation>Başka bir otele taşındı</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Misafir</translation>
    </message>
    <message>
        <source>Company Corp.</source>
        <translation>Şirketler grubu</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Müşteri</translation>
    </message>
    <message>
        <source>Sales Channel</source>
        <translation>Satış kanalı</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>No service found</source>
        <translation>Hizmet bulunamadı</translation>
    </message>
    <message>
        <source>CPR-NR. is wrong or not found</source>
        <translation>CPR numarası yanlış veya bulunamadı</translation>
    </message>
    <message>
        <source>Empty name returned</source>
        <translation>Boş ad döndü</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Bilinmeyen hata</translation>
    </message>
</context>
<context>
    <name>TReservationFX</name>
    <message>
        <source>Invalid range (1-3).</source>
        <translation>Geçersiz aralık (1-3).</translation>
    </message>
</context>
<context>
    <name>TAllotmentKL</name>
    <message>
        <source>First and last date with availability</source>
        <translation>Müsaitliği olan ilk ve son tarih</translation>
    </message>
    <message>
        <source>Manually typed in start and end date</source>
        <translation>Elle girilen başlangıç ve bitiş tarihi</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Startdate</source>
        <translation>Başlangıç tarihi</translation>
    </message>
    <message>
        <source>Enddate</source>
        <translation>Bitiş tarihi</translation>
    </message>
    <message>
        <source>Release days</source>
        <translation>Serbest bırakma günleri</translation>
    </message>
    <message>
        <source>Marked as Deleted</source>
        <translation>Silindi olarak işaretlendi</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Otel</translation>
    </message>
</context>
<context>
    <name>TAvailabilityComponent</name>
    <message>
        <source>Sold</source>
        <translation>Satılan</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Toplam</translation>
    </message>
    <message>
        <source>Out-of-Order</source>
        <translation>Arızalı</translation>
    </message>
    <message>
        <source>Out-for-Service</source>
        <translation>Bakımda</translation>
    </message>
    <message>
        <source>Occupied</source>
        <translation>Dolu</translation>
    </message>
    <message>
        <source>Occupied %</source>
        <translation>Doluluk %</translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation>Belirsiz</translation>
    </message>
    <message>
        <source>Sold - Tentative</source>
        <translation>Satılan - belirsiz</translation>
    </message>
    <message>
        <source>Occupied % - Tentative</source>
        <translation>Doluluk % - belirsiz</translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation>Geçici</translation>
    </message>
    <message>
        <source>Sold - Provisional</source>
        <translation>Satılan - geçici</translation>
    </message>
    <message>
        <source>Occupied % - Provisional</source>
        <translation>Doluluk % - geçici</translation>
    </message>
    <message>
        <source>Vacant</source>
        <translation>Boş</translation>
    </message>
</context>
<context>
    <name>CategoryGroupTL</name>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Satış</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Temizlik</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Personel</translation>
    </message>
    <message>
        <source>1st Instructor Qualification</source>
        <translation>1. eğitmen yeterliliği</translation>
    </message>
    <message>
        <source>Student Qualification</source>
        <translation>Öğrenci yeterliliği</translation>
    </message>
    <message>
        <source>New Student Qualification</source>
        <translation>Yeni öğrenci yeterliliği</translation>
    </message>
    <message>
        <source>Hall Specification</source>
        <translation>Salon özellikleri</translation>
    </message>
    <message>
        <source>Ware Specification</source>
        <translation>Ürün özellikleri</translation>
    </message>
    <message>
        <source>2nd Instructor Qualification</source>
        <translation>2. eğitmen yeterliliği</translation>
    </message>
    <message>
        <source>3rd Instructor Qualification</source>
        <translation>3. eğitmen yeterliliği</translation>
    </message>
    <message>
        <source>1st Instructor External Qualification</source>
        <translation>1. harici eğitmen yeterliliği</translation>
    </message>
    <message>
        <source>2nd Instructor External Qualification</source>
        <translation>2. harici eğitmen yeterliliği</translation>
    </message>
    <message>
        <source>3rd Instructor External Qualification</source>
        <translation>3. harici eğitmen yeterliliği</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>Onaylandı</translation>
    </message>
    <message>
        <source>Online Hotel Properties</source>
        <translation>Çevrimiçi otel özellikleri</translation>
    </message>
    <message>
        <source>Online ProductType Properties</source>
        <translation>Çevrimiçi ürün tipi özellikleri</translation>
    </message>
    <message>
        <source>Online RoomType Properties</source>
        <translation>Çevrimiçi oda tipi özellikleri</translation>
    </message>
    <message>
        <source>Discount Membership</source>
        <translation>İndirim üyeliği</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Bakım</translation>
    </message>
</context>
<context>
    <name>TLockedCustomersFX</name>
    <message>
        <source>Customer number %s is locked by Username %s (Yourself) on %s at %s<byte value="xd"/>
<byte value="xd"/>
Consequently this instance is readonly</source>
        <translation>Müşteri numarası %s, %s kullanıcı adı (Kendiniz) tarafından %s tarihinde %s saatinde kilitlendi<byte value="xd"/>
<byte value="xd"/>
Bu nedenle bu örnek salt okunurdur</translation>
    </message>
    <message>
        <source>Customer number %s is locked by Username %s (Yourself) on %s at %s<byte value="xd"/>
<byte value="xd"/>
The entire operation is aborted</source>
        <translation>Müşteri numarası %s, %s kullanıcı adı (Kendiniz) tarafından %s tarihinde %s saatinde kilitlendi<byte value="xd"/>
<byte value="xd"/>
Tüm işlem iptal edildi</translation>
    </message>
    <message>
        <source>Customer number %s is locked by Username %s on %s at %s<byte value="xd"/>
<byte value="xd"/>
Consequently this instance is readonly</source>
        <translation>Müşteri numarası %s, %s kullanıcı adı tarafından %s tarihinde %s saatinde kilitlendi<byte value="xd"/>
<byte value="xd"/>
Bu nedenle bu örnek salt okunurdur</translation>
    </message>
    <message>
        <source>Customer number %s is locked by Username %s on %s at %s<byte value="xd"/>
<byte value="xd"/>
The entire operation is aborted</source>
        <translation>Müşteri numarası %s, %s kullanıcı adı tarafından %s tarihinde %s saatinde kilitlendi<byte value="xd"/>
<byte value="xd"/>
Tüm işlem iptal edildi</translation>
    </message>
</context>
<context>
    <name>TEANMX</name>
    <message>
        <source>Invalid Range<byte value="xd"/>
Valid values hold between %1 and %2 ciphers</source>
        <translation>Geçersiz aralık<byte value="xd"/>
Geçerli değerler %1 ile %2 hane arasındadır</translation>
    </message>
    <message>
        <source>Do you wish to set Bill Device as E-invoice without specifying any EAN-number?</source>
        <translation>Herhangi bir EAN numarası belirtmeden fatura cihazını E-fatura olarak ayarlamak istiyor musunuz?</translation>
    </message>
</context>
<context>
    <name>TLocationFX</name>
    <message>
        <source>Place</source>
        <translation>Yer</translation>
    </message>
    <message>
        <source>Bed &amp; Breakfast</source>
        <translation>Oda &amp; Kahvaltı</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Otel</translation>
    </message>
    <message>
        <source>Summer house/Cottage</source>
        <translation>Yazlık/Kulübe</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Bölge</translation>
    </message>
    <message>
        <source>Camping</source>
        <translation>Kamp</translation>
    </message>
</context>
<context>
    <name>vendrix::TformSelectRoom</name>
    <message>
        <source>Number</source>
        <translation>Numara</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Subtypes</source>
        <translation>Alt tipler</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Bölüm</translation>
    </message>
    <message>
        <source>Cleaning station</source>
        <translation>Temizlik istasyonu</translation>
    </message>
    <message>
        <source>Cleaning status</source>
        <translation>Temizlik durumu</translation>
    </message>
    <message>
        <source>Relation</source>
        <translation>İlişki</translation>
    </message>
    <message>
        <source>Key for room</source>
        <translation>Oda anahtarı</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Numara:</translation>
    </message>
    <message>
        <source>Enter roomnumber with incremental search</source>
        <translation>Oda numarasını artımlı aramayla girin</translation>
    </message>
    <message>
        <source>NOTE! It is possible to enter the roomnumber using the keyboard</source>
        <translation>NOT! Oda numarası klavyeyle girilebilir</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>İ&amp;ptal</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Not implemented yet!</source>
        <translation>Henüz geliştirilmedi!</translation>
    </message>
</context>
<context>
    <name>TRoomSelection</name>
    <message>
        <source>Select room</source>
        <translation>Oda seç</translation>
    </message>
    <message>
        <source>The hotel has no allocation profile of this kind</source>
        <translation>Otelin bu türde bir tahsis profili yok</translation>
    </message>
    <message>
        <source>Selecting room via </source>
        <translation>Oda seçimi: </translation>
    </message>
    <message>
        <source>Selecting room via Equal Stay</source>
        <translation>Oda seçimi: eşit konaklama</translation>
    </message>
    <message>
        <source>Selecting room via Equal Day</source>
        <translation>Oda seçimi: eşit gün</translation>
    </message>
    <message>
        <source>Selecting room via Room number sort</source>
        <translation>Oda seçimi: oda numarası sırası</translation>
    </message>
    <message>
        <source>Selecting room via Turnover</source>
        <translation>Oda seçimi: ciro</translation>
    </message>
</context>
<context>
    <name>vendrix::TRoomTypeSelectForm</name>
    <message>
        <source>Select room type</source>
        <translation>Oda tipi seç</translation>
    </message>
    <message>
        <source>Room type</source>
        <translation>Oda tipi</translation>
    </message>
    <message>
        <source>Max. pax</source>
        <translation>En fazla kişi</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Otel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>TChangeRateReason</name>
    <message>
        <source>CRS override</source>
        <translation>CRS geçersiz kılma</translation>
    </message>
    <message>
        <source>Product changed</source>
        <translation>Ürün değiştirildi</translation>
    </message>
    <message>
        <source>CRS rate does not exists in PMS</source>
        <translation>CRS fiyatı PMS&apos;te yok</translation>
    </message>
    <message>
        <source>Room type changed</source>
        <translation>Oda tipi değiştirildi</translation>
    </message>
    <message>
        <source>Arrival or departure date changed</source>
        <translation>Varış veya ayrılış tarihi değiştirildi</translation>
    </message>
    <message>
        <source>Number of persons changed</source>
        <translation>Kişi sayısı değiştirildi</translation>
    </message>
    <message>
        <source>Changed by user</source>
        <translation>Kullanıcı tarafından değiştirildi</translation>
    </message>
</context>
<context>
    <name>TfrmCategorySetup</name>
    <message>
        <source>You have only read access to this part of Orvanta</source>
        <translation>Orvanta&apos;nın bu bölümüne yalnızca okuma erişiminiz var</translation>
    </message>
    <message>
        <source>No items are marked</source>
        <translation>İşaretli öğe yok</translation>
    </message>
    <message>
        <source>The name may not be empty.</source>
        <translation>Ad boş olamaz.</translation>
    </message>
</context>
<context>
    <name>TfrmCategoryMaintenance</name>
    <message>
        <source>New category</source>
        <translation>Yeni kategori</translation>
    </message>
    <message>
        <source>New category group</source>
        <translation>Yeni kategori grubu</translation>
    </message>
    <message>
        <source>New category collection</source>
        <translation>Yeni kategori koleksiyonu</translation>
    </message>
    <message>
        <source>Modify category</source>
        <translation>Kategoriyi değiştir</translation>
    </message>
    <message>
        <source>Modify category group</source>
        <translation>Kategori grubunu değiştir</translation>
    </message>
    <message>
        <source>Modify category collection</source>
        <translation>Kategori koleksiyonunu değiştir</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Değiştir</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmCategorySetup</name>
    <message>
        <source>Category Setup</source>
        <translation>Kategori ayarları</translation>
    </message>
    <message>
        <source>Category Collections</source>
        <translation>Kategori koleksiyonları</translation>
    </message>
    <message>
        <source>Category Groups</source>
        <translation>Kategori grupları</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategoriler</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Tümünü göster</translation>
    </message>
    <message>
        <source>&amp;Create to do</source>
        <translation>&amp;Yapılacak oluştur</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Sil</translation>
    </message>
    <message>
        <source>&amp;Reactivate</source>
        <translation>&amp;Yeniden etkinleştir</translation>
    </message>
    <message>
        <source>New &amp;category</source>
        <translation>Yeni &amp;kategori</translation>
    </message>
    <message>
        <source>New &amp;group</source>
        <translation>Yeni &amp;grup</translation>
    </message>
    <message>
        <source>New &amp;collection</source>
        <translation>Yeni &amp;koleksiyon</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Düzenle</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>Select Category groups</source>
        <translation>Kategori gruplarını seçin</translation>
    </message>
    <message>
        <source>Delete selected item(s)?</source>
        <translation>Seçili öğeler silinsin mi?</translation>
    </message>
    <message>
        <source>Reactivate selected item(s)?</source>
        <translation>Seçili öğeler yeniden etkinleştirilsin mi?</translation>
    </message>
    <message>
        <source>Group </source>
        <translation>Grup </translation>
    </message>
    <message>
        <source>Collection </source>
        <translation>Koleksiyon </translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmCategoryMaintenance</name>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Yeni kategori</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Yeni grup</translation>
    </message>
    <message>
        <source>New collection</source>
        <translation>Yeni koleksiyon</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>Max 20 characters</source>
        <translation>En fazla 20 karakter</translation>
    </message>
    <message>
        <source>Max 100 characters</source>
        <translation>En fazla 100 karakter</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Point of Sale</source>
        <translation>Satış noktası</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmCategoryLinks</name>
    <message>
        <source>Group or collection</source>
        <translation>Grup veya koleksiyon</translation>
    </message>
    <message>
        <source>Before eventual removal: Mark items to be removed</source>
        <translation>Kaldırmadan önce: Kaldırılacak öğeleri işaretleyin</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Choose relations to be removed</source>
        <translation>Kaldırılacak ilişkileri seçin</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Mark All</source>
        <translation>Tümünü işaretle</translation>
    </message>
    <message>
        <source>Unmark All</source>
        <translation>Tüm işaretleri kaldır</translation>
    </message>
</context>
<context>
    <name>TRoomMX</name>
    <message>
        <source>The room has bookings.</source>
        <translation>Odanın rezervasyonları var.</translation>
    </message>
    <message>
        <source>The room is in an allocation profile.</source>
        <translation>Oda bir tahsis profilinde yer alıyor.</translation>
    </message>
</context>
<context>
    <name>TTSCommonChildForm</name>
    <message>
        <source>Moved</source>
        <translation>Taşınmış</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Silinmiş</translation>
    </message>
    <message>
        <source>Account specified</source>
        <translation>Hesap belirtilmiş</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Ödeme</translation>
    </message>
    <message>
        <source>Turnover</source>
        <translation>Ciro</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Hiçbiri</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>İşlemler</translation>
    </message>
    <message>
        <source>Settlement</source>
        <translation>Hesap kapama</translation>
    </message>
    <message>
        <source>Settlement on open credit card transactions</source>
        <translation>Açık kredi kartı işlemlerinin hesap kapaması</translation>
    </message>
    <message>
        <source>Turnover on %s to %s</source>
        <translation>%s - %s cirosu</translation>
    </message>
    <message>
        <source>Transactions on %s to %s</source>
        <translation>%s - %s işlemleri</translation>
    </message>
    <message>
        <source>Settlement on %s to %s</source>
        <translation>%s - %s hesap kapaması</translation>
    </message>
    <message>
        <source> hr. </source>
        <translation> saat </translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Several</source>
        <translation>Birkaç</translation>
    </message>
    <message>
        <source>Building %s report...</source>
        <translation>%s raporu oluşturuluyor...</translation>
    </message>
    <message>
        <source>Choose &quot;Payment&quot;, &quot;Turnover&quot; or both.</source>
        <translation>&quot;Ödeme&quot;, &quot;Ciro&quot; veya ikisini birden seçin.</translation>
    </message>
    <message>
        <source>No items meet selected criteria</source>
        <translation>Seçilen ölçütlere uyan kayıt yok</translation>
    </message>
    <message>
        <source>Types criteria: </source>
        <translation>Tür ölçütleri: </translation>
    </message>
    <message>
        <source>Users: </source>
        <translation>Kullanıcılar: </translation>
    </message>
    <message>
        <source>Waregroups (payment): </source>
        <translation>Ürün grupları (ödeme): </translation>
    </message>
    <message>
        <source>Waregroups: </source>
        <translation>Ürün grupları: </translation>
    </message>
    <message>
        <source>Payments: </source>
        <translation>Ödemeler: </translation>
    </message>
    <message>
        <source>Wares: </source>
        <translation>Ürünler: </translation>
    </message>
    <message>
        <source>Departments: </source>
        <translation>Bölümler: </translation>
    </message>
    <message>
        <source>Hall type: </source>
        <translation>Salon türü: </translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Sahip</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Oda</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Masa</translation>
    </message>
    <message>
        <source>Page %0:s of %1:s</source>
        <translation>Sayfa %0:s / %1:s</translation>
    </message>
</context>
<context>
    <name>vendrix::TTSCommonChildForm</name>
    <message>
        <source>Vendrix - Settlement</source>
        <translation>Vendrix - Hesap kapama</translation>
    </message>
    <message>
        <source>Vendrix - Turnover</source>
        <translation>Vendrix - Ciro</translation>
    </message>
    <message>
        <source>Vendrix - Transactions</source>
        <translation>Vendrix - İşlemler</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Otel</translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>Bölümler</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Personel</translation>
    </message>
    <message>
        <source>Ware groups</source>
        <translation>Ürün grupları</translation>
    </message>
    <message>
        <source>Ware</source>
        <translation>Ürün</translation>
    </message>
    <message>
        <source>Project code</source>
        <translation>Proje kodu</translation>
    </message>
    <message>
        <source>Hall type</source>
        <translation>Salon türü</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Hiçbiri</translation>
    </message>
    <message>
        <source>Ware group - Payment:</source>
        <translation>Ürün grubu - Ödeme:</translation>
    </message>
    <message>
        <source>Ware group:</source>
        <translation>Ürün grubu:</translation>
    </message>
    <message>
        <source>Payment:</source>
        <translation>Ödeme:</translation>
    </message>
    <message>
        <source>Ware:</source>
        <translation>Ürün:</translation>
    </message>
    <message>
        <source>Abc</source>
        <translation>Abc</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Show cancelled wares/payments</source>
        <translation>İptal edilen ürünleri/ödemeleri göster</translation>
    </message>
    <message>
        <source>Include deactivated/deleted Staff</source>
        <translation>Devre dışı/silinmiş personeli dahil et</translation>
    </message>
    <message>
        <source>Table number</source>
        <translation>Masa numarası</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Toplamlar</translation>
    </message>
    <message>
        <source>Transfer as ware</source>
        <translation>Ürün olarak aktarım</translation>
    </message>
    <message>
        <source>Original trans. only</source>
        <translation>Yalnızca asıl işlemler</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Ödeme</translation>
    </message>
    <message>
        <source>Turnover</source>
        <translation>Ciro</translation>
    </message>
    <message>
        <source>Table trans. only</source>
        <translation>Yalnızca masa işlemleri</translation>
    </message>
    <message>
        <source>Only charged by card</source>
        <translation>Yalnızca kartla tahsil edilen</translation>
    </message>
    <message>
        <source>Show table totals</source>
        <translation>Masa toplamlarını göster</translation>
    </message>
    <message>
        <source>Show waregr + ware no</source>
        <translation>Ürün grubu + ürün no göster</translation>
    </message>
    <message>
        <source>Show Delete note</source>
        <translation>Silme notunu göster</translation>
    </message>
    <message>
        <source>Open status</source>
        <translation>Açık durum</translation>
    </message>
    <message>
        <source>Show Group Subtotals</source>
        <translation>Grup ara toplamlarını göster</translation>
    </message>
    <message>
        <source>Show owner room info</source>
        <translation>Sahip oda bilgisini göster</translation>
    </message>
    <message>
        <source>Incl. VAT</source>
        <translation>KDV dahil</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Bölüm</translation>
    </message>
    <message>
        <source>Date / time</source>
        <translation>Tarih / saat</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Tarih ve saat</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Masa</translation>
    </message>
    <message>
        <source>Owner house number</source>
        <translation>Sahip ev numarası</translation>
    </message>
    <message>
        <source>Owner house type</source>
        <translation>Sahip ev türü</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Dün</translation>
    </message>
    <message>
        <source>From Hour</source>
        <translation>Başlangıç saati</translation>
    </message>
    <message>
        <source>To Hour</source>
        <translation>Bitiş saati</translation>
    </message>
    <message>
        <source>For all days</source>
        <translation>Tüm günler için</translation>
    </message>
    <message>
        <source>Use From/To hour for all days in period</source>
        <translation>Dönemdeki tüm günler için başlangıç/bitiş saatini kullan</translation>
    </message>
    <message>
        <source>Selected from date</source>
        <translation>Seçilen başlangıç tarihi</translation>
    </message>
    <message>
        <source>Selected to date</source>
        <translation>Seçilen bitiş tarihi</translation>
    </message>
    <message>
        <source>Moved only</source>
        <translation>Yalnızca taşınanlar</translation>
    </message>
    <message>
        <source>No moved</source>
        <translation>Taşınan yok</translation>
    </message>
    <message>
        <source>Moved included</source>
        <translation>Taşınanlar dahil</translation>
    </message>
    <message>
        <source>Deleted only</source>
        <translation>Yalnızca silinenler</translation>
    </message>
    <message>
        <source>No Deleted</source>
        <translation>Silinen yok</translation>
    </message>
    <message>
        <source>Deleted included</source>
        <translation>Silinenler dahil</translation>
    </message>
</context>
<context>
    <name>vendrix::TKunde</name>
    <message>
        <source>Region:</source>
        <translation>Bölge:</translation>
    </message>
    <message>
        <source>Digicode:</source>
        <translation>Dijital kod:</translation>
    </message>
    <message>
        <source>Flag A:</source>
        <translation>Bayrak A:</translation>
    </message>
    <message>
        <source>Flag B:</source>
        <translation>Bayrak B:</translation>
    </message>
    <message>
        <source>Flag C:</source>
        <translation>Bayrak C:</translation>
    </message>
    <message>
        <source>Flag D:</source>
        <translation>Bayrak D:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Dil:</translation>
    </message>
    <message>
        <source>Bill device</source>
        <translation>Fatura aygıtı</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Müşteri</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Soyadı:</translation>
    </message>
    <message>
        <source>Firstname(s):</source>
        <translation>Ad(lar):</translation>
    </message>
    <message>
        <source>M. name:</source>
        <translation>İkinci ad:</translation>
    </message>
    <message>
        <source>Suffix:</source>
        <translation>Sonek:</translation>
    </message>
    <message>
        <source>Gender title:</source>
        <translation>Hitap:</translation>
    </message>
    <message>
        <source>Job title:</source>
        <translation>Unvan:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>Zip code:</source>
        <translation>Posta kodu:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Şehir:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Ülke:</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>Mobile:</source>
        <translation>Cep:</translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation>Faks:</translation>
    </message>
    <message>
        <source>Web:</source>
        <translation>Web:</translation>
    </message>
    <message>
        <source>Hotelnumber:</source>
        <translation>Otel no.:</translation>
    </message>
    <message>
        <source>Local hotel</source>
        <translation>Yerel otel</translation>
    </message>
    <message>
        <source>Online login:</source>
        <translation>Çevrimiçi giriş:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>Mail as PDF</source>
        <translation>PDF olarak e-posta</translation>
    </message>
    <message>
        <source>Force Anonymization</source>
        <translation>Anonimleştirmeyi zorla</translation>
    </message>
    <message>
        <source>Block GDPR mails</source>
        <translation>GDPR e-postalarını engelle</translation>
    </message>
    <message>
        <source>P.O.S.:</source>
        <translation>Satış noktası:</translation>
    </message>
    <message>
        <source>IATA no.:</source>
        <translation>IATA no.:</translation>
    </message>
    <message>
        <source>CVR no.:</source>
        <translation>Vergi no.:</translation>
    </message>
    <message>
        <source>Debtor no.:</source>
        <translation>Borçlu no.:</translation>
    </message>
    <message>
        <source>CPR/Card no.</source>
        <translation>Kimlik/kart no.</translation>
    </message>
    <message>
        <source>Passport:</source>
        <translation>Pasaport:</translation>
    </message>
    <message>
        <source>WINDA Id:</source>
        <translation>WINDA kimliği:</translation>
    </message>
    <message>
        <source>DIBS Hotel ID:</source>
        <translation>DIBS otel kimliği:</translation>
    </message>
    <message>
        <source>Not wanted</source>
        <translation>İstenmeyen</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Oluşturuldu:</translation>
    </message>
    <message>
        <source>Last update:</source>
        <translation>Son güncelleme:</translation>
    </message>
    <message>
        <source>Customer []</source>
        <translation>Müşteri []</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>Save+&amp;Exit</source>
        <translation>Kaydet+&amp;çık</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>(set)</source>
        <translation>(ayarlı)</translation>
    </message>
    <message>
        <source>You have no Access to this Customer</source>
        <translation>Bu müşteriye erişiminiz yok</translation>
    </message>
    <message>
        <source>New reservations are made in Booking, which this program does not include. Choose a customer to open the card.</source>
        <translation>Yeni rezervasyonlar bu programda bulunmayan Booking&apos;de yapılır. Kartı açmak için bir müşteri seçin.</translation>
    </message>
    <message>
        <source>A&amp;greements</source>
        <translation>&amp;Anlaşmalar</translation>
    </message>
    <message>
        <source>Pro&amp;ducts</source>
        <translation>Ürün&amp;ler</translation>
    </message>
    <message>
        <source>L&amp;inks</source>
        <translation>Bağlant&amp;ılar</translation>
    </message>
    <message>
        <source>Contact&amp;pers.</source>
        <translation>İrtibat &amp;kişileri</translation>
    </message>
    <message>
        <source>O&amp;rderbook</source>
        <translation>Sipa&amp;riş defteri</translation>
    </message>
    <message>
        <source>&amp;Contacts</source>
        <translation>&amp;Temaslar</translation>
    </message>
    <message>
        <source>N&amp;otes</source>
        <translation>N&amp;otlar</translation>
    </message>
    <message>
        <source>&amp;Journal</source>
        <translation>&amp;Günlük</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Tercihler</translation>
    </message>
    <message>
        <source>Consents</source>
        <translation>İzinler</translation>
    </message>
    <message>
        <source>Courses</source>
        <translation>Kurslar</translation>
    </message>
    <message>
        <source>Ca&amp;tegories</source>
        <translation>Ka&amp;tegoriler</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Odalar</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Çevrimiçi</translation>
    </message>
    <message>
        <source>OTA</source>
        <translation>OTA</translation>
    </message>
    <message>
        <source>Best Western</source>
        <translation>Best Western</translation>
    </message>
    <message>
        <source>Longstay</source>
        <translation>Uzun konaklama</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Resim</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Ok/&amp;Save</source>
        <translation>Tamam/&amp;Kaydet</translation>
    </message>
    <message>
        <source>Salesman:</source>
        <translation>Satış temsilcisi:</translation>
    </message>
    <message>
        <source>Allotments</source>
        <translation>Kontenjanlar</translation>
    </message>
    <message>
        <source>Bonus Card</source>
        <translation>Bonus kartı</translation>
    </message>
    <message>
        <source>EAN accounts</source>
        <translation>EAN hesapları</translation>
    </message>
    <message>
        <source>EAN no.:</source>
        <translation>EAN no.:</translation>
    </message>
    <message>
        <source>EMail:</source>
        <translation>E-posta:</translation>
    </message>
    <message>
        <source>Mail addresses</source>
        <translation>E-posta adresleri</translation>
    </message>
    <message>
        <source>No access, data is protected</source>
        <translation>Erişim yok, veriler korunuyor</translation>
    </message>
    <message>
        <source>Protect</source>
        <translation>Koru</translation>
    </message>
    <message>
        <source>Set bonus</source>
        <translation>Bonus ayarla</translation>
    </message>
    <message>
        <source>Smoker</source>
        <translation>Sigara içen</translation>
    </message>
    <message>
        <source>All, but not online discount products</source>
        <translation>Tümü, ancak çevrimiçi indirim ürünleri hariç</translation>
    </message>
    <message>
        <source>Show general and discount products</source>
        <translation>Genel ve indirimli ürünleri göster</translation>
    </message>
    <message>
        <source>Show only online discount products</source>
        <translation>Yalnızca çevrimiçi indirim ürünlerini göster</translation>
    </message>
    <message>
        <source>Show only products from marketing</source>
        <translation>Yalnızca pazarlama ürünlerini göster</translation>
    </message>
    <message>
        <source>Use filter</source>
        <translation>Filtre kullan</translation>
    </message>
    <message>
        <source>Use 1. allotment</source>
        <translation>1. kontenjanı kullan</translation>
    </message>
    <message>
        <source>No filter (Check only roomtype)</source>
        <translation>Filtre yok (yalnızca oda türünü denetle)</translation>
    </message>
    <message>
        <source>Use filter (customer filter)</source>
        <translation>Filtre kullan (müşteri filtresi)</translation>
    </message>
    <message>
        <source>Use default settings</source>
        <translation>Varsayılan ayarları kullan</translation>
    </message>
    <message>
        <source>Availability</source>
        <translation>Müsaitlik</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Fiyatlar</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Konumlar</translation>
    </message>
    <message>
        <source>Payment at checkin</source>
        <translation>Girişte ödeme</translation>
    </message>
    <message>
        <source>Owner can book online</source>
        <translation>Sahip çevrimiçi rezervasyon yapabilir</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>ExternalID</source>
        <translation>Harici kimlik</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>BWR CustomerID</source>
        <translation>BWR müşteri kimliği</translation>
    </message>
    <message>
        <source>BWR Profile Created</source>
        <translation>BWR profili oluşturuldu</translation>
    </message>
    <message>
        <source>BWR Profile Updated</source>
        <translation>BWR profili güncellendi</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Doğum tarihi</translation>
    </message>
    <message>
        <source>Points Expiry Date</source>
        <translation>Puan son kullanma tarihi</translation>
    </message>
    <message>
        <source>BWR Status</source>
        <translation>BWR durumu</translation>
    </message>
    <message>
        <source>BWR Tier Level</source>
        <translation>BWR seviye düzeyi</translation>
    </message>
    <message>
        <source>BWR Program</source>
        <translation>BWR programı</translation>
    </message>
    <message>
        <source>BWR Points</source>
        <translation>BWR puanları</translation>
    </message>
    <message>
        <source>BWR Nights to Next Tier</source>
        <translation>BWR sonraki seviyeye kalan geceler</translation>
    </message>
    <message>
        <source>BWR Nights to Maintain Tier</source>
        <translation>BWR seviyeyi korumak için geceler</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Yok&gt;</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Etkin değil</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Beklemede</translation>
    </message>
    <message>
        <source>Merged</source>
        <translation>Birleştirildi</translation>
    </message>
    <message>
        <source>Restricted</source>
        <translation>Kısıtlı</translation>
    </message>
    <message>
        <source>Temporary</source>
        <translation>Geçici</translation>
    </message>
    <message>
        <source>Segment:</source>
        <translation>Pazar segmenti:</translation>
    </message>
    <message>
        <source>Purpose:</source>
        <translation>Amaç:</translation>
    </message>
    <message>
        <source>Guest type:</source>
        <translation>Misafir türü:</translation>
    </message>
    <message>
        <source>Welcome letter...</source>
        <translation>Hoş geldiniz mektubu...</translation>
    </message>
    <message>
        <source>To add more requestors, press Insert.</source>
        <translation>Daha fazla talep eden eklemek için Insert tuşuna basın.</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ayarlar...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Hotel code</source>
        <translation>Otel kodu</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Kimlik</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Şirket</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Dosyaya kaydet</translation>
    </message>
    <message>
        <source>PayTV</source>
        <translation>Ücretli TV</translation>
    </message>
    <message>
        <source>SP</source>
        <translation>SP</translation>
    </message>
    <message>
        <source>VIP</source>
        <translation>VIP</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Watchable</source>
        <translation>İzlenebilir</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Ücret</translation>
    </message>
    <message>
        <source>Images...</source>
        <translation>Resimler...</translation>
    </message>
    <message>
        <source>NB Date:</source>
        <translation>NB tarihi:</translation>
    </message>
</context>
<context>
    <name>TCustomerCardXX</name>
    <message>
        <source>Customer not found</source>
        <translation>Müşteri bulunamadı</translation>
    </message>
    <message>
        <source>Your Access to this Customer is Read-Only</source>
        <translation>Bu müşteriye erişiminiz salt okunur</translation>
    </message>
    <message>
        <source>Locking of Customer failed&#xd;
</source>
        <translation>Müşteri kilitlenemedi&#xd;
</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Soyadı</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Customer %1  [%2]</source>
        <translation>Müşteri %1  [%2]</translation>
    </message>
    <message>
        <source>Login must be specified or password removed</source>
        <translation>Giriş adı belirtilmeli veya parola kaldırılmalı</translation>
    </message>
    <message>
        <source>Password must be specified or login removed</source>
        <translation>Parola belirtilmeli veya giriş adı kaldırılmalı</translation>
    </message>
    <message>
        <source>Login must be a valid mail address</source>
        <translation>Giriş adı geçerli bir e-posta adresi olmalı</translation>
    </message>
    <message>
        <source>Last name must be specified</source>
        <translation>Soyadı belirtilmeli</translation>
    </message>
    <message>
        <source>Name must be speficied</source>
        <translation>Ad belirtilmeli</translation>
    </message>
    <message>
        <source>Debtor account must be specified</source>
        <translation>Borçlu numarası belirtilmeli</translation>
    </message>
    <message>
        <source>Only numbers between -2147483648 and 2147483647 allowed</source>
        <translation>Yalnızca -2147483648 ile 2147483647 arasındaki sayılara izin verilir</translation>
    </message>
    <message>
        <source>Countrycode must be specified</source>
        <translation>Ülke kodu belirtilmeli</translation>
    </message>
    <message>
        <source>Zipcode must be specified</source>
        <translation>Posta kodu belirtilmeli</translation>
    </message>
    <message>
        <source>Sales person must be specified</source>
        <translation>Satış temsilcisi belirtilmeli</translation>
    </message>
    <message>
        <source>%1 must be specified</source>
        <translation>%1 belirtilmeli</translation>
    </message>
    <message>
        <source>Debitor account must be specified</source>
        <translation>Borçlu hesabı belirtilmeli</translation>
    </message>
    <message>
        <source>Phonenumber must be specified</source>
        <translation>Telefon numarası belirtilmeli</translation>
    </message>
    <message>
        <source>Mail address must be specified or check box checked off</source>
        <translation>E-posta adresi belirtilmeli veya onay kutusu kaldırılmalı</translation>
    </message>
    <message>
        <source>Have you resolved the newsletter issue?</source>
        <translation>Bülten konusunu çözdünüz mü?</translation>
    </message>
    <message>
        <source>The customer is no longer locked by this card. Nothing was saved.</source>
        <translation>Müşteri artık bu kart tarafından kilitli değil. Hiçbir şey kaydedilmedi.</translation>
    </message>
    <message>
        <source>The customer was not saved:&#xd;
%1</source>
        <translation>Müşteri kaydedilmedi:&#xd;
%1</translation>
    </message>
    <message>
        <source>Are you sure you wish to reactivate this customer?</source>
        <translation>Bu müşteriyi yeniden etkinleştirmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>This Sales Channel cannot be marked as deleted&#xd;
There are active reservations&#xd;
&#xd;
Please contact Lumivert within office hours</source>
        <translation>Bu satış kanalı silinmiş olarak işaretlenemez&#xd;
Etkin rezervasyonlar var&#xd;
&#xd;
Lütfen mesai saatlerinde Lumivert ile iletişime geçin</translation>
    </message>
    <message>
        <source>Are you sure you wish to deactivate this customer?</source>
        <translation>Bu müşteriyi devre dışı bırakmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>&amp;Reactivate</source>
        <translation>&amp;Yeniden etkinleştir</translation>
    </message>
    <message>
        <source>Reactivates the customer from a deactivated status</source>
        <translation>Müşteriyi devre dışı durumundan yeniden etkinleştirir</translation>
    </message>
    <message>
        <source>&amp;Deactivate</source>
        <translation>&amp;Devre dışı bırak</translation>
    </message>
    <message>
        <source>Deactivates the customer</source>
        <translation>Müşteriyi devre dışı bırakır</translation>
    </message>
    <message>
        <source>The customer has been modified. Save changes before exiting?</source>
        <translation>Müşteri değiştirildi. Çıkmadan önce değişiklikler kaydedilsin mi?</translation>
    </message>
    <message>
        <source>Only numbers between %1 and %2 are valid</source>
        <translation>Yalnızca %1 ile %2 arasındaki sayılar geçerlidir</translation>
    </message>
    <message>
        <source>A Customer with that phone number already exists: </source>
        <translation>Bu telefon numarasına sahip bir müşteri zaten var: </translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation>Müşteri numarası</translation>
    </message>
    <message>
        <source>Hotelnumber is not allowed! &#xd;
The following combination are not allowed (1,10), (2,20), (3,30), (4,40), (5,50), (6,60), (7,70), (8,80) (9,90)&#xd;
Please select another hotel number</source>
        <translation>Otel numarasına izin verilmiyor! &#xd;
Şu eşleşmelere izin verilmez (1,10), (2,20), (3,30), (4,40), (5,50), (6,60), (7,70), (8,80) (9,90)&#xd;
Lütfen başka bir otel numarası seçin</translation>
    </message>
    <message>
        <source>The entered hotel number is already in use.&#xd;
Please select another hotel number.</source>
        <translation>Girilen otel numarası zaten kullanılıyor.&#xd;
Lütfen başka bir otel numarası seçin.</translation>
    </message>
    <message>
        <source>There already exist Reservations in this series (%1 - %2).&#xd;
Please select another hotel number.</source>
        <translation>Bu seride zaten rezervasyonlar var (%1 - %2).&#xd;
Lütfen başka bir otel numarası seçin.</translation>
    </message>
    <message>
        <source>Multichange cannot yet take place<byte value="xd"/>
Validation error on customer chosen as base for the multichange</source>
        <translation>Toplu değişiklik henüz yapılamaz<byte value="xd"/>
Toplu değişikliğin temeli olarak seçilen müşteride doğrulama hatası</translation>
    </message>
    <message>
        <source>Nothing's changed</source>
        <translation>Hiçbir şey değişmedi</translation>
    </message>
    <message>
        <source>Change settings for the selected customers?</source>
        <translation>Seçili müşterilerin ayarları değiştirilsin mi?</translation>
    </message>
    <message>
        <source>These customers are open on another card and were not changed:<byte value="xd"/>
%1</source>
        <translation>Bu müşteriler başka bir kartta açık ve değiştirilmedi:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>The selected customers were not changed:<byte value="xd"/>
%1</source>
        <translation>Seçili müşteriler değiştirilmedi:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>%1 is required</source>
        <translation>%1 gereklidir</translation>
    </message>
    <message>
        <source>%1 is invalid (%2)</source>
        <translation>%1 geçersiz (%2)</translation>
    </message>
    <message>
        <source>%1 appears to be invalid (%2).<byte value="xd"/>
<byte value="xd"/>
Click OK to confirm that the number is correct.<byte value="xd"/>
Click CANCEL to modify the number</source>
        <translation>%1 geçersiz görünüyor (%2).<byte value="xd"/>
<byte value="xd"/>
Numaranın doğru olduğunu onaylamak için TAMAM'a tıklayın.<byte value="xd"/>
Numarayı değiştirmek için İPTAL'e tıklayın</translation>
    </message>
    <message>
        <source>Do you wish to deactivate all the linked contact persons?</source>
        <translation>Bağlı tüm ilgili kişileri devre dışı bırakmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Do you wish to reactivate all the linked contact persons?</source>
        <translation>Bağlı tüm ilgili kişileri yeniden etkinleştirmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Do you want to delete the Requestor?</source>
        <translation>Talep edeni silmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>The customer has been modified<byte value="xd"/>
Save changes before generating Zavu Vizidiv Welcome Letter?</source>
        <translation>Müşteri değiştirildi<byte value="xd"/>
Zavu Vizidiv Hoş Geldiniz Mektubu oluşturulmadan önce değişiklikler kaydedilsin mi?</translation>
    </message>
    <message>
        <source>Zavu Vizidiv Welcome Letter</source>
        <translation>Zavu Vizidiv Hoş Geldiniz Mektubu</translation>
    </message>
    <message>
        <source>Could not generate Zavu Vizidiv Welcome Letter<byte value="xd"/>
The necessary letter template is physically not available</source>
        <translation>Zavu Vizidiv Hoş Geldiniz Mektubu oluşturulamadı<byte value="xd"/>
Gerekli mektup şablonu fiziksel olarak mevcut değil</translation>
    </message>
    <message>
        <source>PayTV %1</source>
        <translation>Ücretli TV %1</translation>
    </message>
</context>
<context>
    <name>vendrix::TCustomerTypeSelectForm</name>
    <message>
        <source>Create new customer</source>
        <translation>Yeni müşteri oluştur</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Misafir</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Şirket</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>İrtibat</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Acente</translation>
    </message>
    <message>
        <source>Agency</source>
        <translation>Ajans</translation>
    </message>
    <message>
        <source>Split: </source>
        <translation>Bölme: </translation>
    </message>
    <message>
        <source>&amp;New res.</source>
        <translation>&amp;Yeni rez.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
</context>
<context>
    <name>TGiftCertificateKL</name>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Issued</source>
        <translation>Düzenlendi</translation>
    </message>
    <message>
        <source>Redeemed</source>
        <translation>Kullanıldı</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>İptal edildi</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Süresi doldu</translation>
    </message>
    <message>
        <source>Global Redeemed</source>
        <translation>Zincirde kullanıldı</translation>
    </message>
    <message>
        <source>Partly Redeemed</source>
        <translation>Kısmen kullanıldı</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
</context>
<context>
    <name>TGiftTokenHelper</name>
    <message>
        <source>Error issue gift certificate</source>
        <translation>Hediye çeki düzenleme hatası</translation>
    </message>
    <message>
        <source>Error redeeming gift certificate</source>
        <translation>Hediye çeki kullanma hatası</translation>
    </message>
    <message>
        <source>Error cancel gift certificate</source>
        <translation>Hediye çeki iptal hatası</translation>
    </message>
</context>
<context>
    <name>TFollowUpMX</name>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Oluşturuldu</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Değiştirildi</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>İptal edildi</translation>
    </message>
    <message>
        <source>Moved from another hotel</source>
        <translation>Başka bir otelden taşındı</translation>
    </message>
    <message>
        <source>Moved to another hotel</source>
        <translation>Başka bir otele taşındı</translation>
    </message>
</context>
<context>
    <name>vendrix::TZipCodeListForm</name>
    <message>
        <source>Zip codes</source>
        <translation>Posta kodları</translation>
    </message>
    <message>
        <source> Zip codes</source>
        <translation> Posta kodları</translation>
    </message>
    <message>
        <source>Zip code</source>
        <translation>Posta kodu</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Şehir</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal</translation>
    </message>
</context>
<context>
    <name>vendrix::TGiftCertificateRedeemForm</name>
    <message>
        <source>Redeem Gift certificate</source>
        <translation>Hediye çekini kullan</translation>
    </message>
    <message>
        <source> Max amount</source>
        <translation> Azami tutar</translation>
    </message>
    <message>
        <source> Gift Cert. Id</source>
        <translation> Hediye çeki no</translation>
    </message>
    <message>
        <source> Card Id</source>
        <translation> Kart no</translation>
    </message>
    <message>
        <source> Amount</source>
        <translation> Tutar</translation>
    </message>
    <message>
        <source>&amp;Redeem</source>
        <translation>&amp;Kullan</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal</translation>
    </message>
    <message>
        <source>C&amp;heck Id</source>
        <translation>No&amp;yu kontrol et</translation>
    </message>
    <message>
        <source>The Gift Certificate has already been redeemed.</source>
        <translation>Hediye çeki zaten kullanılmış.</translation>
    </message>
    <message>
        <source>The Gift Certificate has been canceled and can not be redeemed.</source>
        <translation>Hediye çeki iptal edilmiş ve kullanılamaz.</translation>
    </message>
    <message>
        <source>The Gift Certificate has expired and can not be redeemed.</source>
        <translation>Hediye çekinin süresi dolmuş ve kullanılamaz.</translation>
    </message>
    <message>
        <source>The Gift Certificate Id does not exists. Please retype and try again.</source>
        <translation>Hediye çeki numarası bulunamadı. Lütfen yeniden yazıp tekrar deneyin.</translation>
    </message>
    <message>
        <source>Wrong Payment used.</source>
        <translation>Yanlış ödeme kullanıldı.</translation>
    </message>
    <message>
        <source>The Gift Certificate has expired. Do you want to redeem it anyway?</source>
        <translation>Hediye çekinin süresi dolmuş. Yine de kullanmak istiyor musunuz?</translation>
    </message>
</context>
<context>
    <name>vendrix::TGiftCertificateTypeFormUnit</name>
    <message>
        <source>Gift certificate</source>
        <translation>Hediye çeki</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>Global id can not be changed.<byte value="xd"/>
Gift certificates are already issued</source>
        <translation>Global kimlik değiştirilemez.<byte value="xd"/>
Hediye çekleri zaten düzenlenmiş</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Çevrimiçi</translation>
    </message>
    <message>
        <source>Setup template</source>
        <translation>Şablonu ayarla</translation>
    </message>
    <message>
        <source>Sort number</source>
        <translation>Sıra numarası</translation>
    </message>
    <message>
        <source>Sort number is required!</source>
        <translation>Sıra numarası gerekli!</translation>
    </message>
    <message>
        <source>Template card</source>
        <translation>Kart şablonu</translation>
    </message>
    <message>
        <source>Template generate id</source>
        <translation>Numara üretme şablonu</translation>
    </message>
    <message>
        <source>Template issue</source>
        <translation>Düzenleme şablonu</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>The template viewer is not installed in the program&apos;s folder.</source>
        <translation>Şablon görüntüleyici program klasöründe kurulu değil.</translation>
    </message>
</context>
<context>
    <name>vendrix::TGiftCertificateForm</name>
    <message>
        <source>Gift Certificate - Expired</source>
        <translation>Hediye çeki - süresi dolan</translation>
    </message>
    <message>
        <source>Gift Certificate - Open</source>
        <translation>Hediye çeki - açık olanlar</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Kadar</translation>
    </message>
    <message>
        <source>Gift Cert. Type:</source>
        <translation>Hediye çeki türü:</translation>
    </message>
    <message>
        <source>Un&amp;mark all</source>
        <translation>Tüm &amp;işaretleri kaldır</translation>
    </message>
    <message>
        <source>&amp;Mark all</source>
        <translation>Tümünü &amp;işaretle</translation>
    </message>
    <message>
        <source>&amp;Prolong</source>
        <translation>&amp;Uzat</translation>
    </message>
    <message>
        <source>Prolong selected gift certificate(s)</source>
        <translation>Seçili hediye çeklerini uzat</translation>
    </message>
    <message>
        <source>Prolong</source>
        <translation>Uzat</translation>
    </message>
    <message>
        <source>Gift Cert. number</source>
        <translation>Hediye çeki numarası</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Expire Date</source>
        <translation>Son kullanma tarihi</translation>
    </message>
    <message>
        <source>Folio number</source>
        <translation>Folyo numarası</translation>
    </message>
    <message>
        <source>Gift Cert. type</source>
        <translation>Hediye çeki türü</translation>
    </message>
    <message>
        <source>Card no.</source>
        <translation>Kart no.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Bakiye</translation>
    </message>
    <message>
        <source>The gift certificate service did not prolong: %1</source>
        <translation>Hediye çeki hizmeti şunları uzatmadı: %1</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal et</translation>
    </message>
    <message>
        <source>Cancel selected gift certificate(s) and close to open folio.</source>
        <translation>Seçili hediye çeklerini iptal et ve açık folyoya kapat.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal et</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel selected Gift Certificate(s)?</source>
        <translation>Seçili hediye çeklerini iptal etmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>No payment for cancel/redeem Gift Certificate.</source>
        <translation>Hediye çeki iptali/kullanımı için ödeme yok.</translation>
    </message>
    <message>
        <source>Balance on Gift Certificate is 0.</source>
        <translation>Hediye çekinin bakiyesi 0.</translation>
    </message>
    <message>
        <source>These gift certificates were not cancelled: %1</source>
        <translation>Bu hediye çekleri iptal edilmedi: %1</translation>
    </message>
    <message>
        <source>Card is already in use!</source>
        <translation>Kart zaten kullanımda!</translation>
    </message>
    <message>
        <source>The card was not linked to the gift certificate:<byte value="xd"/>
%1</source>
        <translation>Kart hediye çekine bağlanmadı:<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>vendrix::TProlongGiftCertificateForm</name>
    <message>
        <source>Select months</source>
        <translation>Ay seçin</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Ay</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>THallMX</name>
    <message>
        <source>There are no more available starting places.</source>
        <translation>Başka uygun başlangıç yeri yok.</translation>
    </message>
    <message>
        <source>Available for starting is: %1</source>
        <translation>Başlangıç için uygun: %1</translation>
    </message>
    <message>
        <source>Hall is not available. There are %1 available places left</source>
        <translation>Salon müsait değil. %1 boş yer kaldı</translation>
    </message>
</context>
<context>
    <name>TTurnoverPerHourFrm</name>
    <message>
        <source>Turnover on %s to %s</source>
        <translation>%s - %s cirosu</translation>
    </message>
    <message>
        <source>Building %s report...</source>
        <translation>%s raporu hazırlanıyor...</translation>
    </message>
    <message>
        <source>Turnover</source>
        <translation>Ciro</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Several</source>
        <translation>Birkaç</translation>
    </message>
    <message>
        <source>Status criteria: </source>
        <translation>Durum ölçütleri: </translation>
    </message>
    <message>
        <source>Users: </source>
        <translation>Kullanıcılar: </translation>
    </message>
    <message>
        <source>Ware groups: </source>
        <translation>Ürün grupları: </translation>
    </message>
    <message>
        <source>Ware: </source>
        <translation>Ürün: </translation>
    </message>
    <message>
        <source>Departments: </source>
        <translation>Departmanlar: </translation>
    </message>
    <message>
        <source>Page %0:s of %1:s</source>
        <translation>Sayfa %0:s / %1:s</translation>
    </message>
    <message>
        <source>No items meet selected criteria</source>
        <translation>Seçilen ölçütlere uyan kayıt yok</translation>
    </message>
    <message>
        <source>These time intervals overlap:</source>
        <translation>Bu zaman aralıkları çakışıyor:</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Diğer</translation>
    </message>
    <message>
        <source>Turnover report</source>
        <translation>Ciro raporu</translation>
    </message>
</context>
<context>
    <name>TTurnoverPerDay</name>
    <message>
        <source>January</source>
        <translation>Ocak</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Şubat</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Mart</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Nisan</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mayıs</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Haziran</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Temmuz</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Ağustos</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Eylül</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Ekim</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Kasım</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Aralık</translation>
    </message>
    <message>
        <source>Do you want to generate text file?</source>
        <translation>Metin dosyası oluşturmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Turnover report</source>
        <translation>Ciro raporu</translation>
    </message>
</context>
<context>
    <name>vendrix::TTurnoverGridForm</name>
    <message>
        <source>Hotel</source>
        <translation>Otel</translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>Departmanlar</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Personel</translation>
    </message>
    <message>
        <source>Ware groups</source>
        <translation>Ürün grupları</translation>
    </message>
    <message>
        <source>Ware</source>
        <translation>Ürün</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Hiçbiri</translation>
    </message>
    <message>
        <source>Abc</source>
        <translation>Abc</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Show cancelled wares</source>
        <translation>İptal edilmiş ürünleri göster</translation>
    </message>
    <message>
        <source>Include deactivated/deleted Staff</source>
        <translation>Devre dışı/silinmiş personeli dahil et</translation>
    </message>
    <message>
        <source>Transfer as ware</source>
        <translation>Ürün olarak aktarım</translation>
    </message>
    <message>
        <source>Page per day</source>
        <translation>Gün başına sayfa</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Dün</translation>
    </message>
    <message>
        <source>Selected from date</source>
        <translation>Seçilen başlangıç tarihi</translation>
    </message>
    <message>
        <source>Selected to date</source>
        <translation>Seçilen bitiş tarihi</translation>
    </message>
</context>
<context>
    <name>vendrix::TTurnoverHourGridForm</name>
    <message>
        <source>Turnover - Hour</source>
        <translation>Ciro - Saat</translation>
    </message>
    <message>
        <source>Turnover - Time Interval</source>
        <translation>Ciro - Zaman aralığı</translation>
    </message>
    <message>
        <source>From Hour</source>
        <translation>Başlangıç saati</translation>
    </message>
    <message>
        <source>To Hour</source>
        <translation>Bitiş saati</translation>
    </message>
</context>
<context>
    <name>vendrix::TTurnoverDayGridForm</name>
    <message>
        <source>Turnover - Month</source>
        <translation>Ciro - Ay</translation>
    </message>
    <message>
        <source>Turnover - Day</source>
        <translation>Ciro - Gün</translation>
    </message>
    <message>
        <source>Empty waregr and ware</source>
        <translation>Boş ürün grubu ve ürün</translation>
    </message>
    <message>
        <source>Include empty waregroup and ware</source>
        <translation>Boş ürün gruplarını ve ürünleri dahil et</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Adet</translation>
    </message>
    <message>
        <source>Turnover</source>
        <translation>Ciro</translation>
    </message>
    <message>
        <source>Turnover in 1.000</source>
        <translation>1.000 olarak ciro</translation>
    </message>
    <message>
        <source>Ware</source>
        <translation>Ürün</translation>
    </message>
    <message>
        <source>Ware / Point Of Sale</source>
        <translation>Ürün / Satış noktası</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV dosyaları (*.csv)</translation>
    </message>
</context>
<context>
    <name>TSearchKL</name>
    <message>
        <source>Change</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Name list</source>
        <translation>İsim listesi</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Checkin</source>
        <translation>Giriş</translation>
    </message>
    <message>
        <source>Checkout</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Add table</source>
        <translation>Masa ekle</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Aktar</translation>
    </message>
    <message>
        <source>Transfer to invoice</source>
        <translation>Faturaya aktar</translation>
    </message>
    <message>
        <source>Open reservation list</source>
        <translation>Rezervasyon listesini aç</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Add hall</source>
        <translation>Salon ekle</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Fatura</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grup</translation>
    </message>
</context>
<context>
    <name>TBaseRoomOutNative</name>
    <message>
        <source>Setting sub rooms occupied for this room failed.
Please contact Lumivert.</source>
        <translation>Bu oda için alt odaları dolu olarak ayarlama başarısız oldu.
Lütfen Lumivert ile iletişime geçin.</translation>
    </message>
    <message>
        <source>Setting parent room occupied for this room failed.
Please contact Lumivert.</source>
        <translation>Bu oda için ana odayı dolu olarak ayarlama başarısız oldu.
Lütfen Lumivert ile iletişime geçin.</translation>
    </message>
</context>
<context>
    <name>OwnerProcedures</name>
    <message>
        <source>The room owner&apos;s folio cannot be updated automatically: what an out-room posts on it is not defined. Ask the administrator to turn off the automatic update of owners&apos; folios (in the hotel set-up, on the page &quot;Licences&quot;), or settle the owner from the owner reports.</source>
        <translation>Oda sahibinin folyosu otomatik olarak güncellenemez: oda boşaltmanın ona ne kaydedeceği tanımlı değil. Yöneticiden sahip folyolarının otomatik güncellenmesini kapatmasını isteyin (otel kurulumunda, &quot;Licences&quot; sayfasında) veya sahiple hesaplaşmayı sahip raporlarından yapın.</translation>
    </message>
</context>
<context>
    <name>TLockNative</name>
    <message>
        <source>You already have Reservation %1 open elsewhere and you are %2!</source>
        <translation>Rezervasyon %1 zaten başka bir yerde sizde açık ve siz %2!</translation>
    </message>
    <message>
        <source>Reservation %1 is locked by another user!</source>
        <translation>Rezervasyon %1 başka bir kullanıcı tarafından kilitlendi!</translation>
    </message>
    <message>
        <source>Reservation %1 is locked by user; %2 who is %3!</source>
        <translation>Rezervasyon %1 kullanıcı tarafından kilitlendi; %2, %3!</translation>
    </message>
    <message>
        <source>The reservation is open by somebody!</source>
        <translation>Rezervasyon başka biri tarafından açık!</translation>
    </message>
    <message>
        <source>The reservation could not be locked!</source>
        <translation>Rezervasyon kilitlenemedi!</translation>
    </message>
    <message>
        <source>Do you wish to continue loading reservation?</source>
        <translation>Rezervasyonu yüklemeye devam etmek istiyor musunuz?</translation>
    </message>
</context>
<context>
    <name>TBaseNativeReservationComponent</name>
    <message>
        <source>A reservation already exists or the room is Out of order</source>
        <translation>Zaten bir rezervasyon var veya oda hizmet dışı</translation>
    </message>
</context>
<context>
    <name>vendrix::TCustomerSearchResultXX</name>
    <message>
        <source> hit</source>
        <translation> sonuç</translation>
    </message>
    <message>
        <source> hits</source>
        <translation> sonuç</translation>
    </message>
    <message>
        <source>This Contact Person is already linked to Customer no. %1</source>
        <translation>Bu ilgili kişi zaten %1 numaralı müşteriye bağlı</translation>
    </message>
</context>
<context>
    <name>vendrix::TSearchForLinksXX</name>
    <message>
        <source>Searching for link</source>
        <translation>Bağlantı aranıyor</translation>
    </message>
    <message>
        <source>Searching for Contactperson</source>
        <translation>İlgili kişi aranıyor</translation>
    </message>
    <message>
        <source>Customer not found</source>
        <translation>Müşteri bulunamadı</translation>
    </message>
</context>
<context>
    <name>vendrix::TDirectoryQuery</name>
    <message>
        <source>No certified connection to Link Mobility or no response within 15 seconds</source>
        <translation>Link Mobility ile sertifikalı bağlantı yok veya 15 saniye içinde yanıt gelmedi</translation>
    </message>
    <message>
        <source>The directory address is not an https address: %1</source>
        <translation>Rehber adresi bir https adresi değil: %1</translation>
    </message>
    <message>
        <source>%1 answered HTTP %2</source>
        <translation>%1 HTTP %2 yanıtını verdi</translation>
    </message>
    <message>
        <source>The answer declares a document type</source>
        <translation>Yanıt bir belge türü bildiriyor</translation>
    </message>
    <message>
        <source>The answer is not XML: %1</source>
        <translation>Yanıt XML değil: %1</translation>
    </message>
    <message>
        <source>The answer is nested deeper than %1 levels</source>
        <translation>Yanıt %1 düzeyden daha derin iç içe geçmiş</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormEniroSearchResult</name>
    <message>
        <source>Link Mobility Search Result</source>
        <translation>Link Mobility arama sonucu</translation>
    </message>
    <message>
        <source>RidIzavud Search Result</source>
        <translation>RidIzavud arama sonucu</translation>
    </message>
    <message>
        <source>Customer type: </source>
        <translation>Müşteri türü: </translation>
    </message>
    <message>
        <source>&lt; Not defined &gt;</source>
        <translation>&lt; Tanımlanmamış &gt;</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Yeni</translation>
    </message>
    <message>
        <source>C&amp;reate</source>
        <translation>&amp;Oluştur</translation>
    </message>
    <message>
        <source>Current user have restricted access rights to perform chosen function</source>
        <translation>Geçerli kullanıcının seçilen işlevi yapma yetkisi kısıtlı</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Zip code</source>
        <translation>Posta kodu</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Şehir</translation>
    </message>
    <message>
        <source>Nationality</source>
        <translation>Uyruk</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Cep telefonu</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-posta</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web sitesi</translation>
    </message>
    <message>
        <source>CVR</source>
        <translation>Vergi no</translation>
    </message>
    <message>
        <source>Ridizavud Site</source>
        <translation>Ridizavud tesisi</translation>
    </message>
    <message>
        <source>Ridizavud ID</source>
        <translation>Ridizavud kimliği</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Kart</translation>
    </message>
    <message>
        <source>Reward Card</source>
        <translation>Ödül kartı</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Adı</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Soyadı</translation>
    </message>
    <message>
        <source>Customize...</source>
        <translation>Özelleştir...</translation>
    </message>
    <message>
        <source>Loading data from Link Mobility</source>
        <translation>Link Mobility'den veri yükleniyor</translation>
    </message>
    <message>
        <source>Loading data from RidIzavud</source>
        <translation>RidIzavud'dan veri yükleniyor</translation>
    </message>
</context>
<context>
    <name>vendrix::THostelSearch</name>
    <message>
        <source>The member register could not be read</source>
        <translation>Üye kaydı okunamadı</translation>
    </message>
    <message>
        <source>Ridizavud search failed</source>
        <translation>Ridizavud araması başarısız oldu</translation>
    </message>
    <message>
        <source>Ridizavud search result could not be used</source>
        <translation>Ridizavud arama sonucu kullanılamadı</translation>
    </message>
    <message>
        <source>Error code: </source>
        <translation>Hata kodu: </translation>
    </message>
    <message>
        <source>Error text: </source>
        <translation>Hata metni: </translation>
    </message>
</context>
<context>
    <name>vendrix::TLookupServices</name>
    <message>
        <source>The loyalty programme</source>
        <translation>Sadakat programı</translation>
    </message>
    <message>
        <source>The telephone directory search</source>
        <translation>Telefon rehberi araması</translation>
    </message>
    <message>
        <source>The hostel member search</source>
        <translation>Hostel üyesi araması</translation>
    </message>
    <message>
        <source>%1 is not available.</source>
        <translation>%1 kullanılamıyor.</translation>
    </message>
</context>
<context>
    <name>vendrix::TbwrManager</name>
    <message>
        <source>No profile ID defined</source>
        <translation>Profil kimliği tanımlanmamış</translation>
    </message>
    <message>
        <source>Go to Marketing -&gt; Sales Channels to set a profile ID</source>
        <translation>Profil kimliği tanımlamak için Pazarlama -&gt; Satış Kanalları'na gidin</translation>
    </message>
    <message>
        <source>Member %1 is enrolled, but %2 failed: %3</source>
        <translation>Üye %1 kaydedildi, ancak %2 başarısız oldu: %3</translation>
    </message>
    <message>
        <source>the session token</source>
        <translation>oturum anahtarı</translation>
    </message>
    <message>
        <source>the earning preference</source>
        <translation>kazanım tercihi</translation>
    </message>
    <message>
        <source>the communication preferences</source>
        <translation>iletişim tercihleri</translation>
    </message>
    <message>
        <source>the special offer %1</source>
        <translation>özel teklif %1</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Yanıt yok</translation>
    </message>
</context>
<context>
    <name>vendrix::TCustomerCreate</name>
    <message>
        <source>You have no Access to this Customer</source>
        <translation>Bu müşteriye erişiminiz yok</translation>
    </message>
</context>
<context>
    <name>vendrix::TBaseCustomerSearchResultForm</name>
    <message>
        <source>Search result</source>
        <translation>Arama sonucu</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Unvan</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Tam ad</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Şehir</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Ülke</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Cep telefonu</translation>
    </message>
    <message>
        <source>SE No.</source>
        <translation>Vergi No.</translation>
    </message>
    <message>
        <source>IATA no.</source>
        <translation>IATA numarası</translation>
    </message>
    <message>
        <source>EAN no.</source>
        <translation>EAN numarası</translation>
    </message>
    <message>
        <source>Card no.</source>
        <translation>Kart no.</translation>
    </message>
    <message>
        <source>Customer No.</source>
        <translation>Müşteri No.</translation>
    </message>
    <message>
        <source>Customer Link No.</source>
        <translation>Bağlı müşteri No.</translation>
    </message>
    <message>
        <source>Owner Room No.</source>
        <translation>Sahip oda No.</translation>
    </message>
    <message>
        <source>Hotel name</source>
        <translation>Otel adı</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Misafir</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Şirket</translation>
    </message>
    <message>
        <source>Agency</source>
        <translation>Acente</translation>
    </message>
    <message>
        <source>Company Corp.</source>
        <translation>Şirket grubu</translation>
    </message>
    <message>
        <source>Agency Corp.</source>
        <translation>Acente grubu</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Temsilci</translation>
    </message>
    <message>
        <source>Sales Channel</source>
        <translation>Satış kanalı</translation>
    </message>
    <message>
        <source>Contact Person</source>
        <translation>İlgili kişi</translation>
    </message>
    <message>
        <source>Customer type</source>
        <translation>Müşteri türü</translation>
    </message>
    <message>
        <source>Zip code</source>
        <translation>Posta kodu</translation>
    </message>
    <message>
        <source>Mail address</source>
        <translation>E-posta adresi</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Web sayfası</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Zipcode</source>
        <translation>Posta kodu</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-posta</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Ana sayfa</translation>
    </message>
    <message>
        <source>SE no.</source>
        <translation>SE no.</translation>
    </message>
    <message>
        <source>Customer no.</source>
        <translation>Müşteri no.</translation>
    </message>
</context>
<context>
    <name>vendrix::TCustomerSearchResultForm</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Yeni</translation>
    </message>
    <message>
        <source>Search &amp;Link Mobility</source>
        <translation>&amp;Link Mobility&apos;de ara</translation>
    </message>
    <message>
        <source>Search &amp;Ridizavud</source>
        <translation>&amp;Ridizavud&apos;da ara</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmCustomerSearchOptions</name>
    <message>
        <source>Search in</source>
        <translation>Arama yeri</translation>
    </message>
    <message>
        <source>Orvanta</source>
        <translation>Orvanta</translation>
    </message>
    <message>
        <source>Link Mobility</source>
        <translation>Link Mobility</translation>
    </message>
    <message>
        <source>Zavu Vizidiv Reward</source>
        <translation>Zavu Vizidiv Reward</translation>
    </message>
    <message>
        <source>Zavu Vizidiv Corporate</source>
        <translation>Zavu Vizidiv Corporate</translation>
    </message>
    <message>
        <source>Ridizavud</source>
        <translation>Ridizavud</translation>
    </message>
    <message>
        <source>CPR register</source>
        <translation>Nüfus kaydı</translation>
    </message>
</context>
<context>
    <name>vendrix::TBaseCustomerSearchForm</name>
    <message>
        <source>C&amp;ompany:</source>
        <translation>Ş&amp;irket:</translation>
    </message>
    <message>
        <source>Contact &amp;person:</source>
        <translation>İlgili &amp;kişi:</translation>
    </message>
    <message>
        <source>A&amp;gency:</source>
        <translation>&amp;Acente:</translation>
    </message>
    <message>
        <source>CPR/Card no.:</source>
        <translation>Kimlik/Kart no.:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Soyadı:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Adı:</translation>
    </message>
    <message>
        <source>Ag&amp;ent:</source>
        <translation>&amp;Temsilci:</translation>
    </message>
    <message>
        <source>Company corp.:</source>
        <translation>Şirket grubu:</translation>
    </message>
    <message>
        <source>Phone no.:</source>
        <translation>Telefon no.:</translation>
    </message>
    <message>
        <source>Cus&amp;tomer no.:</source>
        <translation>&amp;Müşteri no.:</translation>
    </message>
    <message>
        <source>Mobile no.:</source>
        <translation>Cep telefonu:</translation>
    </message>
    <message>
        <source>EMail:</source>
        <translation>E-posta:</translation>
    </message>
    <message>
        <source>RidIzavud Card</source>
        <translation>RidIzavud kartı</translation>
    </message>
    <message>
        <source>Bonus Card:</source>
        <translation>Bonus kartı:</translation>
    </message>
    <message>
        <source>&amp;EAN no.:</source>
        <translation>&amp;EAN numarası:</translation>
    </message>
    <message>
        <source>&amp;ALL customer types:</source>
        <translation>&amp;Tüm müşteri türleri:</translation>
    </message>
    <message>
        <source>Owner room no.:</source>
        <translation>Sahip oda no.:</translation>
    </message>
    <message>
        <source>Owner invoice</source>
        <translation>Mal sahibi faturası</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Müşteri</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>İsim</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Ara</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>Customer not found</source>
        <translation>Müşteri bulunamadı</translation>
    </message>
    <message>
        <source>Customer search</source>
        <translation>Müşteri arama</translation>
    </message>
</context>
<context>
    <name>vendrix::TCustomerSearchWithNewForm</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Yeni</translation>
    </message>
</context>
<context>
    <name>vendrix::TSearchForLinksForm</name>
    <message>
        <source>Searching for link</source>
        <translation>Bağlantı aranıyor</translation>
    </message>
    <message>
        <source>Search type:</source>
        <translation>Arama türü:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Soyadı:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Adı:</translation>
    </message>
    <message>
        <source>Telephone no.:</source>
        <translation>Telefon no.:</translation>
    </message>
    <message>
        <source>Customer no.:</source>
        <translation>Müşteri no.:</translation>
    </message>
    <message>
        <source>IATA no.:</source>
        <translation>IATA numarası:</translation>
    </message>
    <message>
        <source>Se no. / Org. no.:</source>
        <translation>Vergi no. / Sicil no.:</translation>
    </message>
    <message>
        <source>Mail address:</source>
        <translation>E-posta adresi:</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Ara</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Yeni</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Adı</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Soyadı</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Searchresult for Customer links</source>
        <translation>Müşteri bağlantıları arama sonucu</translation>
    </message>
</context>
<context>
    <name>TReportNumberFilter</name>
    <message>
        <source>&quot;%1&quot; is not a valid list of numbers (n, n, n-m). Correct it or clear the field.</source>
        <translation>&quot;%1&quot; geçerli bir numara listesi değil (n, n, n-m). Düzeltin veya alanı temizleyin.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes one whole number. Correct it or clear the field.</source>
        <translation>&quot;%1&quot; tek bir tam sayı olmalı. Düzeltin veya alanı temizleyin.</translation>
    </message>
</context>
<context>
    <name>TBillBatchReportForm</name>
    <message>
        <source>No payment</source>
        <translation>Ödeme yok</translation>
    </message>
    <message>
        <source>Bill number</source>
        <translation>Fiş numarası</translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation>Müşteri numarası</translation>
    </message>
    <message>
        <source>Owner House Numbers</source>
        <translation>Sahip ev numaraları</translation>
    </message>
    <message>
        <source>Check at least one member of the staff.</source>
        <translation>Personelden en az birini işaretleyin.</translation>
    </message>
    <message>
        <source>Check at least one payment.</source>
        <translation>En az bir ödeme işaretleyin.</translation>
    </message>
    <message>
        <source>Check at least one folio kind.</source>
        <translation>En az bir folyo türü işaretleyin.</translation>
    </message>
    <message>
        <source>Fill number of copies in Reprint or Copy options!!</source>
        <translation>Yeniden yazdır veya Kopyalar seçeneğine kopya sayısı girin!!</translation>
    </message>
    <message>
        <source>Sorry, no items meet the search criteria</source>
        <translation>Üzgünüz, arama ölçütlerine uyan kayıt yok</translation>
    </message>
    <message>
        <source>Bill Batch</source>
        <translation>Toplu fiş</translation>
    </message>
    <message>
        <source>There is no Preview method handler defined!</source>
        <translation>Bu pencere için önizleme tanımlı değil!</translation>
    </message>
    <message>
        <source>There is no Email method handler defined!</source>
        <translation>Bu pencere için e-posta tanımlı değil!</translation>
    </message>
</context>
<context>
    <name>vendrix::TBillBatchReportForm</name>
    <message>
        <source>Bill Batch</source>
        <translation>Toplu fiş</translation>
    </message>
    <message>
        <source>Bill number</source>
        <translation>Fiş numarası</translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation>Müşteri numarası</translation>
    </message>
    <message>
        <source>Owner House Numbers</source>
        <translation>Sahip ev numaraları</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>n, n, n-m</source>
        <translation>örn. n, n, n-m</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Ödeme</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Personel</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Hiçbiri</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Include deactivated/deleted Staff</source>
        <translation>Devre dışı/silinmiş personeli dahil et</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Satış</translation>
    </message>
    <message>
        <source>Main Reservations</source>
        <translation>Ana rezervasyonlar</translation>
    </message>
    <message>
        <source>Halls</source>
        <translation>Salonlar</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>Faturalar</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Odalar</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Masalar</translation>
    </message>
    <message>
        <source>Owner House Only</source>
        <translation>Yalnızca sahip evleri</translation>
    </message>
    <message>
        <source>Owner House All</source>
        <translation>Tüm sahip evleri</translation>
    </message>
    <message>
        <source>Reprint</source>
        <translation>Yeniden yazdır</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Kopyalar</translation>
    </message>
    <message>
        <source>Bill Number</source>
        <translation>Fiş numarası</translation>
    </message>
    <message>
        <source>Customer Number</source>
        <translation>Müşteri numarası</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Owner house number</source>
        <translation>Sahip ev numarası</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Dün</translation>
    </message>
    <message>
        <source>Selected from date</source>
        <translation>Seçilen başlangıç tarihi</translation>
    </message>
    <message>
        <source>Selected to date</source>
        <translation>Seçilen bitiş tarihi</translation>
    </message>
</context>
<context>
    <name>TBillPerCustomerReportForm</name>
    <message>
        <source>No payment</source>
        <translation>Ödeme yok</translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation>Müşteri numarası</translation>
    </message>
    <message>
        <source>Corrections</source>
        <translation>Düzeltmeler</translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation>Ayrıldı</translation>
    </message>
    <message>
        <source>Reference Number</source>
        <translation>Referans numarası</translation>
    </message>
    <message>
        <source>Invoice Number</source>
        <translation>Fatura numarası</translation>
    </message>
    <message>
        <source>Types criteria: </source>
        <translation>Tür ölçütleri: </translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Several</source>
        <translation>Birkaç</translation>
    </message>
    <message>
        <source>Detail criteria: </source>
        <translation>Ayrıntı ölçütleri: </translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Personel</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Ödeme</translation>
    </message>
    <message>
        <source>Bill per Customer on %s to %s</source>
        <translation>%s - %s müşteri başına fişler</translation>
    </message>
    <message>
        <source>Building %s report...</source>
        <translation>%s raporu hazırlanıyor...</translation>
    </message>
    <message>
        <source>Bill per Customer</source>
        <translation>Müşteri başına fişler</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Page </source>
        <translation>Sayfa </translation>
    </message>
    <message>
        <source> of </source>
        <translation> / </translation>
    </message>
    <message>
        <source>Sorry, no items meet the search criteria</source>
        <translation>Üzgünüz, arama ölçütlerine uyan kayıt yok</translation>
    </message>
</context>
<context>
    <name>vendrix::TBillPerCustomerReportForm</name>
    <message>
        <source>Vendrix - Bill per Customer</source>
        <translation>Vendrix - Müşteri başına fişler</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Otel</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Personel</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Ödeme</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Hiçbiri</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Include deactivated/deleted Staff</source>
        <translation>Devre dışı/silinmiş personeli dahil et</translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation>Müşteri numarası</translation>
    </message>
    <message>
        <source>n, n, n-m</source>
        <translation>örn. n, n, n-m</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation>Ayrıldı</translation>
    </message>
    <message>
        <source>Corrections only</source>
        <translation>Yalnızca düzeltmeler</translation>
    </message>
    <message>
        <source>No corrections</source>
        <translation>Düzeltme yok</translation>
    </message>
    <message>
        <source>Corrections included</source>
        <translation>Düzeltmeler dahil</translation>
    </message>
    <message>
        <source>Reference Number</source>
        <translation>Referans numarası</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Ana</translation>
    </message>
    <message>
        <source>Guests</source>
        <translation>Misafirler</translation>
    </message>
    <message>
        <source>Invoice Number</source>
        <translation>Fatura numarası</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Müşteri</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Tutar</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Adet</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Dün</translation>
    </message>
    <message>
        <source>Selected from date</source>
        <translation>Seçilen başlangıç tarihi</translation>
    </message>
    <message>
        <source>Selected to date</source>
        <translation>Seçilen bitiş tarihi</translation>
    </message>
</context>
<context>
    <name>TBillReportForm</name>
    <message>
        <source>No payment</source>
        <translation>Ödeme yok</translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation>Müşteri numarası</translation>
    </message>
    <message>
        <source>Corrections</source>
        <translation>Düzeltmeler</translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation>Ayrıldı</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>İptal edildi</translation>
    </message>
    <message>
        <source>Reference Number</source>
        <translation>Referans numarası</translation>
    </message>
    <message>
        <source>Invoice Number</source>
        <translation>Fatura numarası</translation>
    </message>
    <message>
        <source>Settled</source>
        <translation>Kapatıldı</translation>
    </message>
    <message>
        <source>Types criteria: </source>
        <translation>Tür ölçütleri: </translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Several</source>
        <translation>Birkaç</translation>
    </message>
    <message>
        <source>Detail criteria: </source>
        <translation>Ayrıntı ölçütleri: </translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Personel</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Ödeme</translation>
    </message>
    <message>
        <source>Expedia Journal on %s to %s</source>
        <translation>%s - %s Expedia günlüğü</translation>
    </message>
    <message>
        <source>Bill Journal on %s to %s</source>
        <translation>%s - %s fiş günlüğü</translation>
    </message>
    <message>
        <source>Hotel name</source>
        <translation>Otel adı</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Vade tarihi</translation>
    </message>
    <message>
        <source>Building %s report...</source>
        <translation>%s raporu hazırlanıyor...</translation>
    </message>
    <message>
        <source>Bill Journal</source>
        <translation>Fiş günlüğü</translation>
    </message>
    <message>
        <source>Alt. Res. No.</source>
        <translation>Alt. rez. no.</translation>
    </message>
    <message>
        <source>Please note: </source>
        <translation>Lütfen dikkat: </translation>
    </message>
    <message>
        <source>  The report only shows invoice/bill numbers with payments created at the bill printed day.</source>
        <translation>  Rapor yalnızca fişin yazdırıldığı gün oluşturulan ödemeleri olan fatura/fiş numaralarını gösterir.</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>İptal edildi</translation>
    </message>
    <message>
        <source>Page </source>
        <translation>Sayfa </translation>
    </message>
    <message>
        <source> of </source>
        <translation> / </translation>
    </message>
    <message>
        <source>Sorry, no items meet the search criteria</source>
        <translation>Üzgünüz, arama ölçütlerine uyan kayıt yok</translation>
    </message>
</context>
<context>
    <name>vendrix::TBillReportForm</name>
    <message>
        <source>Vendrix - Bill journal</source>
        <translation>Vendrix - Fiş günlüğü</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Personel</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Ödeme</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Otel</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Hiçbiri</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Include deactivated/deleted Staff</source>
        <translation>Devre dışı/silinmiş personeli dahil et</translation>
    </message>
    <message>
        <source>Include deactivated/deleted Payment</source>
        <translation>Devre dışı/silinmiş ödemeyi dahil et</translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation>Müşteri numarası</translation>
    </message>
    <message>
        <source>n, n, n-m</source>
        <translation>örn. n, n, n-m</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Specified</source>
        <translation>Ayrıntılı</translation>
    </message>
    <message>
        <source>Page pr Day</source>
        <translation>Gün başına sayfa</translation>
    </message>
    <message>
        <source>Today payments</source>
        <translation>Bugünün ödemeleri</translation>
    </message>
    <message>
        <source>Today payments only</source>
        <translation>Yalnızca bugünün ödemeleri</translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation>Ayrıldı</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>İptal edildi</translation>
    </message>
    <message>
        <source>Corrections only</source>
        <translation>Yalnızca düzeltmeler</translation>
    </message>
    <message>
        <source>No corrections</source>
        <translation>Düzeltme yok</translation>
    </message>
    <message>
        <source>Corrections included</source>
        <translation>Düzeltmeler dahil</translation>
    </message>
    <message>
        <source>Reference Number</source>
        <translation>Referans numarası</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Ana</translation>
    </message>
    <message>
        <source>Guests</source>
        <translation>Misafirler</translation>
    </message>
    <message>
        <source>Show hotel name</source>
        <translation>Otel adını göster</translation>
    </message>
    <message>
        <source>Show Due date</source>
        <translation>Vade tarihini göster</translation>
    </message>
    <message>
        <source>Show owner room info</source>
        <translation>Sahip oda bilgisini göster</translation>
    </message>
    <message>
        <source>Show Alt. Res. No</source>
        <translation>Alt. rez. no. göster</translation>
    </message>
    <message>
        <source>Show Contact name</source>
        <translation>İlgili kişi adını göster</translation>
    </message>
    <message>
        <source>Show Customer name</source>
        <translation>Müşteri adını göster</translation>
    </message>
    <message>
        <source>Expedia format</source>
        <translation>Expedia biçimi</translation>
    </message>
    <message>
        <source>External Entity ID</source>
        <translation>Dış birim kimliği</translation>
    </message>
    <message>
        <source>Bill Number</source>
        <translation>Fiş numarası</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Vade tarihi</translation>
    </message>
    <message>
        <source>Owner house number</source>
        <translation>Sahip ev numarası</translation>
    </message>
    <message>
        <source>Owner house type</source>
        <translation>Sahip ev türü</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Dün</translation>
    </message>
    <message>
        <source>Selected from date</source>
        <translation>Seçilen başlangıç tarihi</translation>
    </message>
    <message>
        <source>Selected to date</source>
        <translation>Seçilen bitiş tarihi</translation>
    </message>
    <message>
        <source>Invoice Number</source>
        <translation>Fatura numarası</translation>
    </message>
    <message>
        <source>Settled</source>
        <translation>Kapatıldı</translation>
    </message>
</context>
<context>
    <name>TReportBillSum</name>
    <message>
        <source>Bill sum on %s</source>
        <translation>%s fiş toplamı</translation>
    </message>
    <message>
        <source>Bill sum on %0:s to %1:s</source>
        <translation>%0:s - %1:s fiş toplamı</translation>
    </message>
    <message>
        <source>Building %s report...</source>
        <translation>%s raporu hazırlanıyor...</translation>
    </message>
    <message>
        <source>Bill sum</source>
        <translation>Fiş toplamı</translation>
    </message>
    <message>
        <source>Bill sum report</source>
        <translation>Fiş toplamı raporu</translation>
    </message>
    <message>
        <source>Page %0:s of %1:s</source>
        <translation>Sayfa %0:s / %1:s</translation>
    </message>
    <message>
        <source>Check at least one payment.</source>
        <translation>En az bir ödeme işaretleyin.</translation>
    </message>
    <message>
        <source>No items meet selected criteria</source>
        <translation>Seçilen ölçütlere uyan kayıt yok</translation>
    </message>
</context>
<context>
    <name>vendrix::TReportBillSum</name>
    <message>
        <source>Report Bill Sum</source>
        <translation>Fiş toplamı raporu</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Otel</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Ödeme</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Hiçbiri</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Göster: </translation>
    </message>
    <message>
        <source>Bill Number</source>
        <translation>Fiş numarası</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Dün</translation>
    </message>
    <message>
        <source>Selected from date</source>
        <translation>Seçilen başlangıç tarihi</translation>
    </message>
    <message>
        <source>Selected to date</source>
        <translation>Seçilen bitiş tarihi</translation>
    </message>
</context>
<context>
    <name>TTableBookingMX</name>
    <message>
        <source>Table %1 not available from %2 to %3</source>
        <translation>Masa %1, %2 ile %3 arasında müsait değil</translation>
    </message>
    <message>
        <source>The table booking was not found.</source>
        <translation>Masa rezervasyonu bulunamadı.</translation>
    </message>
    <message>
        <source>The table can not be checked in because of the reservation status.</source>
        <translation>Rezervasyon durumu nedeniyle masaya giriş yapılamaz.</translation>
    </message>
</context>
<context>
    <name>TTellerFileImport</name>
    <message>
        <source>Selected Teller file already imported</source>
        <translation>Seçilen Teller dosyası zaten içe aktarıldı</translation>
    </message>
    <message>
        <source>Teller import ini file not found</source>
        <translation>Teller içe aktarma ini dosyası bulunamadı</translation>
    </message>
    <message>
        <source>Nothing to import</source>
        <translation>İçe aktarılacak bir şey yok</translation>
    </message>
    <message>
        <source>Line %1: a quoted field is not closed</source>
        <translation>Satır %1: tırnak içindeki bir alan kapatılmamış</translation>
    </message>
    <message>
        <source>Line %1, column %2 (%3): &quot;%4&quot; is not %5</source>
        <translation>Satır %1, sütun %2 (%3): &quot;%4&quot; geçerli değil, beklenen: %5</translation>
    </message>
    <message>
        <source>a date</source>
        <translation>bir tarih</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>bir tam sayı</translation>
    </message>
    <message>
        <source>an amount</source>
        <translation>bir tutar</translation>
    </message>
    <message>
        <source>a moment (YYMMDDhhmmss)</source>
        <translation>bir zaman (YYAAGGssddss)</translation>
    </message>
    <message>
        <source>A file with the same content has already been imported.</source>
        <translation>Aynı içeriğe sahip bir dosya zaten içe aktarıldı.</translation>
    </message>
    <message>
        <source>Batch %1 of the selected file has already been imported.</source>
        <translation>Seçilen dosyanın %1 numaralı grubu zaten içe aktarıldı.</translation>
    </message>
</context>
<context>
    <name>TTellerReport</name>
    <message>
        <source>Teller on %s</source>
        <translation>Teller %s tarihinde</translation>
    </message>
    <message>
        <source>Teller on %0:s to %1:s</source>
        <translation>Teller %0:s ile %1:s arası</translation>
    </message>
    <message>
        <source>Building %s report...</source>
        <translation>%s raporu oluşturuluyor...</translation>
    </message>
    <message>
        <source>Teller</source>
        <translation>Teller</translation>
    </message>
    <message>
        <source>Teller report</source>
        <translation>Teller raporu</translation>
    </message>
    <message>
        <source>Page %0:s of %1:s</source>
        <translation>Sayfa %0:s / %1:s</translation>
    </message>
    <message>
        <source>No items meet selected criteria</source>
        <translation>Seçilen ölçütlere uyan kayıt yok</translation>
    </message>
    <message>
        <source>Selected file successfully imported</source>
        <translation>Seçilen dosya başarıyla içe aktarıldı</translation>
    </message>
    <message>
        <source>Would you still import the file? This may result in duplicates in the report?</source>
        <translation>Dosyayı yine de içe aktarmak istiyor musunuz? Bu, raporda yinelenen kayıtlara yol açabilir.</translation>
    </message>
    <message>
        <source>Nothing to import from selected file. \r\nTry another file.</source>
        <translation>Seçilen dosyada içe aktarılacak bir şey yok. \r\nBaşka bir dosya deneyin.</translation>
    </message>
</context>
<context>
    <name>vendrix::TTellerReport</name>
    <message>
        <source>Teller report</source>
        <translation>Teller raporu</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Otel</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal no.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Hiçbiri</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>İçe aktar</translation>
    </message>
    <message>
        <source>Import CSV file from Teller</source>
        <translation>Teller&apos;dan CSV dosyası içe aktar</translation>
    </message>
    <message>
        <source>Orvanta date</source>
        <translation>Orvanta tarihi</translation>
    </message>
    <message>
        <source>Teller date</source>
        <translation>Teller tarihi</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Tutar</translation>
    </message>
    <message>
        <source>Card number</source>
        <translation>Kart numarası</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Dün</translation>
    </message>
    <message>
        <source>Selected from date</source>
        <translation>Seçilen başlangıç tarihi</translation>
    </message>
    <message>
        <source>Selected to date</source>
        <translation>Seçilen bitiş tarihi</translation>
    </message>
    <message>
        <source>CSVFile (*.CSV)</source>
        <translation>CSV dosyası (*.CSV)</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormSetInitBonusPoints</name>
    <message>
        <source>Manual Bonus Points</source>
        <translation>Manuel bonus puanları</translation>
    </message>
    <message>
        <source>Points to add:</source>
        <translation>Eklenecek puan:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Açıklama:</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>&amp;Save+Close</source>
        <translation>Kay&amp;det+Kapat</translation>
    </message>
    <message>
        <source>Would you like to add an expressive description to these manual bonus point?</source>
        <translation>Bu manuel bonus puanlarına açıklayıcı bir tanım eklemek ister misiniz?</translation>
    </message>
</context>
<context>
    <name>TProductMX</name>
    <message>
        <source>Product</source>
        <translation>Ürün</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Startdate</source>
        <translation>Başlangıç tarihi</translation>
    </message>
    <message>
        <source>Enddate</source>
        <translation>Bitiş tarihi</translation>
    </message>
    <message>
        <source>Price override</source>
        <translation>Fiyatı geçersiz kıl</translation>
    </message>
    <message>
        <source>Minimum days</source>
        <translation>En az gün</translation>
    </message>
    <message>
        <source>Maximum days</source>
        <translation>En çok gün</translation>
    </message>
    <message>
        <source>Arrival monday</source>
        <translation>Pazartesi varış</translation>
    </message>
    <message>
        <source>Arrival thuesday</source>
        <translation>Salı varış</translation>
    </message>
    <message>
        <source>Arrival wednesday</source>
        <translation>Çarşamba varış</translation>
    </message>
    <message>
        <source>Arrival thursday</source>
        <translation>Perşembe varış</translation>
    </message>
    <message>
        <source>Arrival friday</source>
        <translation>Cuma varış</translation>
    </message>
    <message>
        <source>Arrival saturday</source>
        <translation>Cumartesi varış</translation>
    </message>
    <message>
        <source>Arrival sunday</source>
        <translation>Pazar varış</translation>
    </message>
    <message>
        <source>Pension</source>
        <translation>Pansiyon</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Subtype</source>
        <translation>Alt tür</translation>
    </message>
    <message>
        <source>Hotel name</source>
        <translation>Otel adı</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numara</translation>
    </message>
</context>
<context>
    <name>vendrix::TAccountSelectForm</name>
    <message>
        <source>Select Accounts</source>
        <translation>Hesapları seçin</translation>
    </message>
    <message>
        <source> Select Account</source>
        <translation> Hesap seçin</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Hesaplar</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tümünü seç</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Tüm seçimleri kaldır</translation>
    </message>
</context>
<context>
    <name>TAccountFX</name>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
</context>
<context>
    <name>vendrix::TformBaseSearchCriteria</name>
    <message>
        <source>My Search</source>
        <translation>Aramam</translation>
    </message>
    <message>
        <source>Character fields</source>
        <translation>Karakter alanları</translation>
    </message>
    <message>
        <source>Numeric fields</source>
        <translation>Sayısal alanlar</translation>
    </message>
    <message>
        <source>User defined fields</source>
        <translation>Kullanıcı tanımlı alanlar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>&amp;SEARCH</source>
        <translation>&amp;ARA</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Yeni</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtreler</translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation>Ölçütler</translation>
    </message>
    <message>
        <source>Classic search</source>
        <translation>Klasik arama</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Daha fazla seçenek</translation>
    </message>
    <message>
        <source>Less options</source>
        <translation>Daha az seçenek</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tümünü seç</translation>
    </message>
    <message>
        <source>C&amp;lear All</source>
        <translation>Tümünü &amp;temizle</translation>
    </message>
    <message>
        <source>My search</source>
        <translation>Aramam</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Ara</translation>
    </message>
    <message>
        <source>Nothing was found matching specified criteria!</source>
        <translation>Belirtilen ölçütlere uyan bir şey bulunamadı!</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Soyadı</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Adı</translation>
    </message>
    <message>
        <source>Note: When searching for names, use format: &lt;b&gt;%1 %2&lt;/b&gt;</source>
        <translation>Not: İsim ararken şu biçimi kullanın: &lt;b&gt;%1 %2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>%1 ara</translation>
    </message>
    <message>
        <source>Recent %1</source>
        <translation>Son %1</translation>
    </message>
    <message>
        <source>Get started with My Search</source>
        <translation>Aramam'a başlarken</translation>
    </message>
    <message>
        <source>What does My Search do?</source>
        <translation>Aramam ne yapar?</translation>
    </message>
    <message>
        <source>Click to read more</source>
        <translation>Devamını okumak için tıklayın</translation>
    </message>
    <message>
        <source>Watch instructional video</source>
        <translation>Eğitim videosunu izleyin</translation>
    </message>
    <message>
        <source>Click to watch video</source>
        <translation>Videoyu izlemek için tıklayın</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>No address of the My Search video is set up for this installation.</source>
        <translation>Bu kurulumda Aramam videosu için bir adres ayarlanmamış.</translation>
    </message>
    <message>
        <source>The address of the My Search video was copied to the clipboard. Paste it into your web browser to watch the video:</source>
        <translation>Aramam videosunun adresi panoya kopyalandı. Videoyu izlemek için web tarayıcınıza yapıştırın:</translation>
    </message>
    <message>
        <source>&lt;b&gt;What does My Search do?&lt;/b&gt;&lt;br&gt;My Search looks for the text you type in all the fields you have turned on, all at once, and it does not matter whether you type capital or small letters.&lt;br&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;Aramam ne yapar?&lt;/b&gt;&lt;br&gt;Aramam, yazdığınız metni açtığınız tüm alanlarda aynı anda arar; büyük ya da küçük harf yazmanız fark etmez.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>The quick target buttons turn on a set of fields at once: &lt;b&gt;ABC&lt;/b&gt; the text fields, &lt;b&gt;123&lt;/b&gt; the number fields, &lt;b&gt;M1&lt;/b&gt; and &lt;b&gt;M2&lt;/b&gt; fields you choose yourself. The buttons &lt;b&gt;D&lt;/b&gt; (default), &lt;b&gt;S&lt;/b&gt; (save) and &lt;b&gt;L&lt;/b&gt; (load) in the window's caption reset, save and load your settings.&lt;br&gt;&lt;br&gt;</source>
        <translation>Hızlı hedef düğmeleri bir grup alanı aynı anda açar: &lt;b&gt;ABC&lt;/b&gt; metin alanları, &lt;b&gt;123&lt;/b&gt; sayı alanları, &lt;b&gt;M1&lt;/b&gt; ve &lt;b&gt;M2&lt;/b&gt; kendi seçtiğiniz alanlar. Pencere başlığındaki &lt;b&gt;D&lt;/b&gt; (varsayılan), &lt;b&gt;S&lt;/b&gt; (kaydet) ve &lt;b&gt;L&lt;/b&gt; (yükle) düğmeleri ayarlarınızı sıfırlar, kaydeder ve yükler.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Special characters in the search text:&lt;br&gt;&lt;b&gt;%&lt;/b&gt; or &lt;b&gt;*&lt;/b&gt; any characters&lt;br&gt;&lt;b&gt;_&lt;/b&gt; or &lt;b&gt;?&lt;/b&gt; one character&lt;br&gt;&lt;b&gt;[]&lt;/b&gt; one of the characters in the brackets, as in [ab]&lt;br&gt;&lt;b&gt;^&lt;/b&gt; none of them, as in [^ab]&lt;br&gt;&lt;b&gt;-&lt;/b&gt; a range, as in [a-f]</source>
        <translation>Arama metnindeki özel karakterler:&lt;br&gt;&lt;b&gt;%&lt;/b&gt; veya &lt;b&gt;*&lt;/b&gt; herhangi karakterler&lt;br&gt;&lt;b&gt;_&lt;/b&gt; veya &lt;b&gt;?&lt;/b&gt; tek karakter&lt;br&gt;&lt;b&gt;[]&lt;/b&gt; köşeli parantezdeki karakterlerden biri, örneğin [ab]&lt;br&gt;&lt;b&gt;^&lt;/b&gt; hiçbiri, örneğin [^ab]&lt;br&gt;&lt;b&gt;-&lt;/b&gt; bir aralık, örneğin [a-f]</translation>
    </message>
    <message>
        <source>&lt;b&gt;Get started with My Search&lt;/b&gt;&lt;br&gt;Type what you are looking for in the search field, turn on the fields to look in and press Search or Enter. Every field you turned on is searched at once, regardless of case.&lt;br&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;Aramam'a başlarken&lt;/b&gt;&lt;br&gt;Aradığınızı arama alanına yazın, aranacak alanları açın ve Ara'ya ya da Enter'a basın. Açtığınız tüm alanlar, büyük küçük harf ayrımı yapılmadan aynı anda aranır.&lt;br&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>The quick target buttons &lt;b&gt;ABC&lt;/b&gt;, &lt;b&gt;123&lt;/b&gt;, &lt;b&gt;M1&lt;/b&gt; and &lt;b&gt;M2&lt;/b&gt; each remember the fields you turn on while the button is down. When the system is set up to, a search with &lt;b&gt;ABC&lt;/b&gt; down and a number as its text runs with &lt;b&gt;123&lt;/b&gt;, and a search with &lt;b&gt;123&lt;/b&gt; down and a word runs with &lt;b&gt;ABC&lt;/b&gt;. Save your choice with the caption button &lt;b&gt;S&lt;/b&gt;, load it with &lt;b&gt;L&lt;/b&gt; and go back to the default with &lt;b&gt;D&lt;/b&gt;.</source>
        <translation>&lt;b&gt;ABC&lt;/b&gt;, &lt;b&gt;123&lt;/b&gt;, &lt;b&gt;M1&lt;/b&gt; ve &lt;b&gt;M2&lt;/b&gt; hızlı hedef düğmelerinin her biri, düğme basılıyken açtığınız alanları hatırlar. Sistem buna göre ayarlandığında, &lt;b&gt;ABC&lt;/b&gt; basılıyken metni sayı olan bir arama &lt;b&gt;123&lt;/b&gt; ile, &lt;b&gt;123&lt;/b&gt; basılıyken bir kelimeyle yapılan arama &lt;b&gt;ABC&lt;/b&gt; ile çalışır. Seçiminizi başlık düğmesi &lt;b&gt;S&lt;/b&gt; ile kaydedin, &lt;b&gt;L&lt;/b&gt; ile yükleyin ve &lt;b&gt;D&lt;/b&gt; ile varsayılana dönün.</translation>
    </message>
    <message>
        <source>Save the fields you turned on with the caption button &lt;b&gt;S&lt;/b&gt;, load them with &lt;b&gt;L&lt;/b&gt; and go back to the default with &lt;b&gt;D&lt;/b&gt;.</source>
        <translation>Açtığınız alanları başlık düğmesi &lt;b&gt;S&lt;/b&gt; ile kaydedin, &lt;b&gt;L&lt;/b&gt; ile yükleyin ve &lt;b&gt;D&lt;/b&gt; ile varsayılana dönün.</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmSearchCriteriaRes</name>
    <message>
        <source>Serial no.</source>
        <translation>Seri no.</translation>
    </message>
    <message>
        <source>Reference no.</source>
        <translation>Referans no.</translation>
    </message>
    <message>
        <source>Alt. res.no.</source>
        <translation>Alt. rez.no.</translation>
    </message>
    <message>
        <source>Arr. date (calendar)</source>
        <translation>Var. tarihi (takvim)</translation>
    </message>
    <message>
        <source>Room number</source>
        <translation>Oda numarası</translation>
    </message>
    <message>
        <source>Hall number</source>
        <translation>Salon numarası</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Şirket</translation>
    </message>
    <message>
        <source>Agency</source>
        <translation>Acente</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Temsilci</translation>
    </message>
    <message>
        <source>Contact person</source>
        <translation>İlgili kişi</translation>
    </message>
    <message>
        <source>Last name/Arr.</source>
        <translation>Soyadı/Var.</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Adı</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon numarası</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>E-posta</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Ülke</translation>
    </message>
    <message>
        <source>Zipcode</source>
        <translation>Posta kodu</translation>
    </message>
    <message>
        <source>Anonymized [excluded]</source>
        <translation>Anonimleştirilmiş [hariç]</translation>
    </message>
    <message>
        <source>Anonymized [only]</source>
        <translation>Anonimleştirilmiş [yalnız]</translation>
    </message>
    <message>
        <source>Anonymized [included]</source>
        <translation>Anonimleştirilmiş [dahil]</translation>
    </message>
    <message>
        <source>Customer no</source>
        <translation>Müşteri no</translation>
    </message>
    <message>
        <source>Cancellation number</source>
        <translation>İptal numarası</translation>
    </message>
    <message>
        <source>Card number</source>
        <translation>Kart numarası</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Onaylı</translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation>Geçici</translation>
    </message>
    <message>
        <source>Guaranteed</source>
        <translation>Garantili</translation>
    </message>
    <message>
        <source>WaitingList</source>
        <translation>Bekleme listesi</translation>
    </message>
    <message>
        <source>Tentativ</source>
        <translation>Kesin olmayan</translation>
    </message>
    <message>
        <source>In-House</source>
        <translation>Otelde</translation>
    </message>
    <message>
        <source>Out of House</source>
        <translation>Otelden ayrıldı</translation>
    </message>
    <message>
        <source>X-Cancelled</source>
        <translation>X-İptal</translation>
    </message>
    <message>
        <source>No-Show</source>
        <translation>Gelmedi</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Tekli</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruplar</translation>
    </message>
    <message>
        <source>WalkIn</source>
        <translation>Rezervasyonsuz</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Konferans</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Toplantılar</translation>
    </message>
    <message>
        <source>Dayroom</source>
        <translation>Günübirlik oda</translation>
    </message>
    <message>
        <source>Other 1</source>
        <translation>Diğer 1</translation>
    </message>
    <message>
        <source>Other 2</source>
        <translation>Diğer 2</translation>
    </message>
    <message>
        <source>Find %1 - %2</source>
        <translation>%1 bul - %2</translation>
    </message>
    <message>
        <source>Reservation</source>
        <translation>Rezervasyon</translation>
    </message>
    <message>
        <source>Reservation type</source>
        <translation>Rezervasyon türü</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Hiçbiri</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Key card</source>
        <translation>Anahtar kart</translation>
    </message>
    <message>
        <source>The specified room does not exist! Please select another.</source>
        <translation>Belirtilen oda yok! Lütfen başka birini seçin.</translation>
    </message>
    <message>
        <source>The specified hall does not exist! Please select another.</source>
        <translation>Belirtilen salon yok! Lütfen başka birini seçin.</translation>
    </message>
    <message>
        <source>Alt.res</source>
        <translation>Alt.rez</translation>
    </message>
    <message>
        <source>Nothing was found matching specified criteria!</source>
        <translation>Belirtilen ölçütlere uyan bir şey bulunamadı!</translation>
    </message>
    <message>
        <source>Company/Contact</source>
        <translation>Firma/İlgili kişi</translation>
    </message>
    <message>
        <source>Agency/Contact</source>
        <translation>Acente/İlgili kişi</translation>
    </message>
    <message>
        <source>Agent/Contact</source>
        <translation>Temsilci/İlgili kişi</translation>
    </message>
    <message>
        <source>From/to zipcode</source>
        <translation>Posta kodu başlangıç/bitiş</translation>
    </message>
    <message>
        <source>C.no./Card</source>
        <translation>İpt.no./Kart</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>Aranacak:</translation>
    </message>
    <message>
        <source>Reservations</source>
        <translation>Rezervasyonlar</translation>
    </message>
    <message>
        <source>Serials</source>
        <translation>Seriler</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmSearchCriteriaResVendrix</name>
    <message>
        <source>&amp;Invoice</source>
        <translation>&amp;Fatura</translation>
    </message>
</context>
<context>
    <name>TChangeStatusNative</name>
    <message>
        <source>It was not possible to change status: %1</source>
        <translation>Durum değiştirilemedi: %1</translation>
    </message>
    <message>
        <source>You cannot change the status to Provisional

because arrivaldate is before %1</source>
        <translation>Durum Geçici olarak değiştirilemez

çünkü varış tarihi %1 tarihinden önce</translation>
    </message>
    <message>
        <source>You cannot change the status to Tentative or Waitinglist

because Reservation is booked against an Allotment!</source>
        <translation>Durum Kesin olmayan veya Bekleme listesi olarak değiştirilemez

çünkü rezervasyon bir kontenjana bağlı!</translation>
    </message>
    <message>
        <source>You cannot change the status of the reservation because of it&apos;s current status!</source>
        <translation>Rezervasyonun mevcut durumu nedeniyle durumu değiştirilemez!</translation>
    </message>
    <message>
        <source>This is an overbooking of the allotment! You cannot change status of the reservation!</source>
        <translation>Bu, kontenjanın fazla rezervasyonudur! Rezervasyonun durumu değiştirilemez!</translation>
    </message>
    <message>
        <source>Status changed from </source>
        <translation>Durum değiştirildi: </translation>
    </message>
    <message>
        <source> to </source>
        <translation> -&gt; </translation>
    </message>
    <message>
        <source> (Created)</source>
        <translation> (Oluşturuldu)</translation>
    </message>
    <message>
        <source>It was not possible to update followup</source>
        <translation>Takip güncellenemedi</translation>
    </message>
</context>
<context>
    <name>TCheckinSendCaptureNative</name>
    <message>
        <source>Unable to redeem authorization: %1</source>
        <translation>Provizyon tahsil edilemedi: %1</translation>
    </message>
    <message>
        <source>the amount to capture must be above zero</source>
        <translation>tahsil edilecek tutar sıfırdan büyük olmalıdır</translation>
    </message>
    <message>
        <source>Reservation is not paid, do you wish to redeem authorization?</source>
        <translation>Rezervasyon ödenmedi, provizyonu tahsil etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>The authorization was redeemed but not posted: %1</source>
        <translation>Provizyon tahsil edildi ancak kaydedilemedi: %1</translation>
    </message>
</context>
<context>
    <name>TCheckOutNative</name>
    <message>
        <source>There are still subreservations with rooms, which have not been checked out yet!</source>
        <translation>Henüz çıkışı yapılmamış odalı alt rezervasyonlar var!</translation>
    </message>
    <message>
        <source>The reservation has %1 lines.&#xd;&#xd;To be able to check this out, you need to create namelist for all lines or delete the ones which are not arriving.</source>
        <translation>Rezervasyonda %1 satır var.&#xd;&#xd;Çıkış yapabilmek için tüm satırlar için isim listesi oluşturmalı ya da gelmeyecek olanları silmelisiniz.</translation>
    </message>
    <message>
        <source>There are no halls departing today</source>
        <translation>Bugün ayrılan salon yok</translation>
    </message>
    <message>
        <source>Another reservation (Reference: %1, Arrival time today: %2) is set to arrive before now in the room&#xd;&#xd;Should Orvanta automatically modify the arrival time on the arriving room ?</source>
        <translation>Başka bir rezervasyon (Referans: %1, bugünkü varış saati: %2) odaya şu andan önce gelecek şekilde ayarlı&#xd;&#xd;Orvanta gelen odanın varış saatini otomatik olarak değiştirsin mi?</translation>
    </message>
    <message>
        <source>An out of order period conflicts with the new departure time for the room&#xd;&#xd;Should Orvanta automatically modify the date and time to fix the conflict on the out of order period ?</source>
        <translation>Bir hizmet dışı dönemi odanın yeni ayrılış saatiyle çakışıyor&#xd;&#xd;Orvanta çakışmayı gidermek için hizmet dışı döneminin tarih ve saatini otomatik olarak değiştirsin mi?</translation>
    </message>
    <message>
        <source>An occupied period conflicts with the new departure time for the room&#xd;&#xd;Should Orvanta automatically modify the date and time to fix the conflict on the out of order period ?</source>
        <translation>Bir dolu dönem odanın yeni ayrılış saatiyle çakışıyor&#xd;&#xd;Orvanta çakışmayı gidermek için hizmet dışı döneminin tarih ve saatini otomatik olarak değiştirsin mi?</translation>
    </message>
    <message>
        <source>The arrival time on reservation %1 can not be changed because it is already locked.</source>
        <translation>%1 numaralı rezervasyonun varış saati zaten kilitli olduğu için değiştirilemez.</translation>
    </message>
    <message>
        <source>The arrival time can not be changed because the period is occupied by another reservation!</source>
        <translation>Dönem başka bir rezervasyon tarafından dolu olduğu için varış saati değiştirilemez!</translation>
    </message>
    <message>
        <source>Unhandled exception: %1</source>
        <translation>İşlenmeyen hata: %1</translation>
    </message>
    <message>
        <source>Other persons are departing from the same room today.&#xd;&#xd;Do you wish to check out the next person now?</source>
        <translation>Bugün aynı odadan ayrılan başka kişiler var.&#xd;&#xd;Sıradaki kişinin çıkışını şimdi yapmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>All reservations in the group has been checked out.&#xd;&#xd;Do you wish to check out the main reservation now?</source>
        <translation>Gruptaki tüm rezervasyonların çıkışı yapıldı.&#xd;&#xd;Ana rezervasyonun çıkışını şimdi yapmak istiyor musunuz?</translation>
    </message>
</context>
<context>
    <name>TCheckOutGUI</name>
    <message>
        <source>Do you want to remove Roger Key(s) from reservation?</source>
        <translation>Roger anahtar(lar)ını rezervasyondan kaldırmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>File %1 was not found!<byte value="xd"/><byte value="xd"/>No charging will be done.</source>
        <translation>%1 dosyası bulunamadı!&#xd;&#xd;Ücretlendirme yapılmayacak.</translation>
    </message>
</context>
<context>
    <name>TReservationPerson</name>
    <message>
        <source>It wasn&apos;t possible to update dates on reservation as it was locked by another user</source>
        <translation>Rezervasyon başka bir kullanıcı tarafından kilitli olduğu için tarihler güncellenemedi</translation>
    </message>
    <message>
        <source>Creating namelist...</source>
        <translation>İsim listesi oluşturuluyor...</translation>
    </message>
    <message>
        <source>Reservation: </source>
        <translation>Rezervasyon: </translation>
    </message>
</context>
<context>
    <name>TBaseCheckInNative</name>
    <message>
        <source>Do you wish to make keys during checkin?</source>
        <translation>Giriş sırasında anahtar oluşturmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Not possible to create key: </source>
        <translation>Anahtar oluşturulamıyor: </translation>
    </message>
    <message>
        <source>It&apos;s not possible to change key as the reservation is not inhouse</source>
        <translation>Rezervasyon konaklamada olmadığı için anahtar değiştirilemez</translation>
    </message>
    <message>
        <source>It was not possible to read card information</source>
        <translation>Kart bilgileri okunamadı</translation>
    </message>
    <message>
        <source>It was not possible to write pin code to database</source>
        <translation>PIN kodu veritabanına yazılamadı</translation>
    </message>
    <message>
        <source>It is not possible for Orvanta to generate pin code<byte value="xd"/><byte value="xd"/>Card type %1 has to be enabled in Hotel setup</source>
        <translation>Orvanta PIN kodu oluşturamıyor<byte value="xd"/><byte value="xd"/>%1 kart türü otel ayarlarında etkinleştirilmelidir</translation>
    </message>
    <message>
        <source>No key encoder is configured on this workstation</source>
        <translation>Bu iş istasyonunda yapılandırılmış bir anahtar kodlayıcı yok</translation>
    </message>
</context>
<context>
    <name>TGiftCertificateReportForm</name>
    <message>
        <source>Gift Certificate on %s</source>
        <translation>%s tarihli hediye çekleri</translation>
    </message>
    <message>
        <source>Gift Certificate on %0:s to %1:s</source>
        <translation>%0:s - %1:s arası hediye çekleri</translation>
    </message>
    <message>
        <source>Prolonged Gift Certificate on %s</source>
        <translation>%s tarihli uzatılan hediye çekleri</translation>
    </message>
    <message>
        <source>Prolonged Gift Certificate on %0:s to %1:s</source>
        <translation>%0:s - %1:s arası uzatılan hediye çekleri</translation>
    </message>
    <message>
        <source>Showing: </source>
        <translation>Gösterilen: </translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Gift Certificate Status: %0:s=%1:s, %2:s=%3:s, %4:s=%5:s, %6:s</source>
        <translation>Hediye çeki durumu: %0:s=%1:s, %2:s=%3:s, %4:s=%5:s, %6:s</translation>
    </message>
    <message>
        <source>Building %s report...</source>
        <translation>%s raporu hazırlanıyor...</translation>
    </message>
    <message>
        <source>Gift Certificate</source>
        <translation>Hediye çeki</translation>
    </message>
    <message>
        <source>No items meet selected criteria</source>
        <translation>Seçilen ölçütlere uyan kayıt yok</translation>
    </message>
    <message>
        <source>Page %0:s of %1:s</source>
        <translation>Sayfa %0:s / %1:s</translation>
    </message>
</context>
<context>
    <name>vendrix::TGiftCertificateReportForm</name>
    <message>
        <source>Gift Certificate Report</source>
        <translation>Hediye çeki raporu</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Otel</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Personel</translation>
    </message>
    <message>
        <source>Gift Certificate type</source>
        <translation>Hediye çeki türü</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Hiçbiri</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Include deactivated/deleted Staff</source>
        <translation>Devre dışı/silinmiş personeli dahil et</translation>
    </message>
    <message>
        <source>Gift certificate number</source>
        <translation>Hediye çeki numarası</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Issued</source>
        <translation>Düzenlenen</translation>
    </message>
    <message>
        <source>Redeemed</source>
        <translation>Kullanılan</translation>
    </message>
    <message>
        <source>Partly Redeemed</source>
        <translation>Kısmen kullanılan</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Süresi dolan</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>İptal edilen</translation>
    </message>
    <message>
        <source>Global Redeemed</source>
        <translation>Zincirde kullanılan</translation>
    </message>
    <message>
        <source>Prolonged</source>
        <translation>Uzatılan</translation>
    </message>
    <message>
        <source>Only with different hotel</source>
        <translation>Yalnızca farklı otelle</translation>
    </message>
    <message>
        <source>Only show with different hotel</source>
        <translation>Yalnızca farklı otelle göster</translation>
    </message>
    <message>
        <source>Only with balance</source>
        <translation>Yalnızca bakiyesi olan</translation>
    </message>
    <message>
        <source>Issue date</source>
        <translation>Düzenleme tarihi</translation>
    </message>
    <message>
        <source>Redeem date</source>
        <translation>Kullanım tarihi</translation>
    </message>
    <message>
        <source>Expire date</source>
        <translation>Son kullanma tarihi</translation>
    </message>
    <message>
        <source>Gift Cert. Type issue</source>
        <translation>Düzenlenen çek türü</translation>
    </message>
    <message>
        <source>Gift Cert Type redeem</source>
        <translation>Kullanılan çek türü</translation>
    </message>
    <message>
        <source>Gift Cert. Number</source>
        <translation>Hediye çeki no.</translation>
    </message>
    <message>
        <source>Prolong date</source>
        <translation>Uzatma tarihi</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Dün</translation>
    </message>
    <message>
        <source>Selected from date</source>
        <translation>Seçilen başlangıç tarihi</translation>
    </message>
    <message>
        <source>Selected to date</source>
        <translation>Seçilen bitiş tarihi</translation>
    </message>
</context>
<context>
    <name>TDebtorReportForm</name>
    <message>
        <source>Tentativ</source>
        <translation>Geçici</translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation>Ön rezervasyon</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Onaylandı</translation>
    </message>
    <message>
        <source>Guaranteed</source>
        <translation>Garantili</translation>
    </message>
    <message>
        <source>In-House</source>
        <translation>Konaklamada</translation>
    </message>
    <message>
        <source>Out of House</source>
        <translation>Ayrıldı</translation>
    </message>
    <message>
        <source>X-Cancelled</source>
        <translation>X-İptal</translation>
    </message>
    <message>
        <source>No-Show</source>
        <translation>Gelmedi</translation>
    </message>
    <message>
        <source>Waiting list</source>
        <translation>Bekleme listesi</translation>
    </message>
    <message>
        <source>Main Reservations</source>
        <translation>Ana rezervasyonlar</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Satışlar</translation>
    </message>
    <message>
        <source>Halls</source>
        <translation>Salonlar</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>Faturalar</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Odalar</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Masalar</translation>
    </message>
    <message>
        <source>Excl. turnover</source>
        <translation>Ciro hariç</translation>
    </message>
    <message>
        <source>Incl. turnover</source>
        <translation>Ciro dahil</translation>
    </message>
    <message>
        <source>Only turnover</source>
        <translation>Yalnız ciro</translation>
    </message>
    <message>
        <source>Excl. deposit</source>
        <translation>Depozito hariç</translation>
    </message>
    <message>
        <source>Incl. deposit</source>
        <translation>Depozito dahil</translation>
    </message>
    <message>
        <source>Only deposit</source>
        <translation>Yalnız depozito</translation>
    </message>
    <message>
        <source>Excl. payments</source>
        <translation>Ödemeler hariç</translation>
    </message>
    <message>
        <source>Incl. payments</source>
        <translation>Ödemeler dahil</translation>
    </message>
    <message>
        <source>Only payments</source>
        <translation>Yalnız ödemeler</translation>
    </message>
    <message>
        <source>Excl. payments from transactions</source>
        <translation>İşlemlerden gelen ödemeler hariç</translation>
    </message>
    <message>
        <source>Incl. payments from transactions</source>
        <translation>İşlemlerden gelen ödemeler dahil</translation>
    </message>
    <message>
        <source>Only payments from transactions</source>
        <translation>Yalnız işlemlerden gelen ödemeler</translation>
    </message>
    <message>
        <source>Out of house status</source>
        <translation>Ayrıldı durumu</translation>
    </message>
    <message>
        <source> takes several minutes. Do you want to include Out of House?</source>
        <translation> birkaç dakika sürer. Ayrılanlar dahil edilsin mi?</translation>
    </message>
    <message>
        <source>Owner Balance</source>
        <translation>Mal sahibi bakiyesi</translation>
    </message>
    <message>
        <source>Debtor</source>
        <translation>Borçlu</translation>
    </message>
    <message>
        <source> at </source>
        <translation> tarih </translation>
    </message>
    <message>
        <source> Now</source>
        <translation> şimdi</translation>
    </message>
    <message>
        <source> Nightaudit</source>
        <translation> gece denetimi</translation>
    </message>
    <message>
        <source>Criteria: </source>
        <translation>Ölçütler: </translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Durum:</translation>
    </message>
    <message>
        <source>Future transaction(s) included</source>
        <translation>Gelecek işlemler dahil</translation>
    </message>
    <message>
        <source>Future transaction(s) NOT included</source>
        <translation>Gelecek işlemler dahil DEĞİL</translation>
    </message>
    <message>
        <source> DEBTOR</source>
        <translation> BORÇLU</translation>
    </message>
    <message>
        <source>Page %0:s of %1:s</source>
        <translation>Sayfa %0:s / %1:s</translation>
    </message>
    <message>
        <source>Building debtor report...</source>
        <translation>Borçlu raporu hazırlanıyor...</translation>
    </message>
    <message>
        <source>Please note, opening the report can take up to 2 minutes!</source>
        <translation>Not: raporun açılması 2 dakikaya kadar sürebilir!</translation>
    </message>
    <message>
        <source>Choose turnover, deposit or payments to include.</source>
        <translation>Dahil edilecek ciro, depozito veya ödemeleri seçin.</translation>
    </message>
    <message>
        <source>No items meet selected criteria</source>
        <translation>Seçilen ölçütlere uyan kayıt yok</translation>
    </message>
    <message>
        <source>Debtor report</source>
        <translation>Borçlu raporu</translation>
    </message>
</context>
<context>
    <name>vendrix::TDebtorReportForm</name>
    <message>
        <source>Company/Agency/Agent</source>
        <translation>Şirket/acente/temsilci</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Reservation No.</source>
        <translation>Rezervasyon no.</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Geliş</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Ayrılış</translation>
    </message>
    <message>
        <source>Types</source>
        <translation>Türler</translation>
    </message>
    <message>
        <source>Folio No.</source>
        <translation>Folyo no.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Owner Balance</source>
        <translation>Mal sahibi bakiyesi</translation>
    </message>
    <message>
        <source>Debtor</source>
        <translation>Borçlu</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Hiçbiri</translation>
    </message>
    <message>
        <source>Total no zero</source>
        <translation>Toplam sıfır değil</translation>
    </message>
    <message>
        <source>Total different from zero</source>
        <translation>Toplam sıfırdan farklı</translation>
    </message>
    <message>
        <source>Include future tran.</source>
        <translation>Gelecek işl. dahil</translation>
    </message>
    <message>
        <source>Include future transaction(s)</source>
        <translation>Gelecek işlemleri dahil et</translation>
    </message>
    <message>
        <source>Include today</source>
        <translation>Bugünü dahil et</translation>
    </message>
    <message>
        <source>Show only rec. dep.</source>
        <translation>Yalnız alınan dep.</translation>
    </message>
    <message>
        <source>Show only received deposit</source>
        <translation>Yalnız alınan depozitoyu göster</translation>
    </message>
    <message>
        <source>Show only owner folio</source>
        <translation>Yalnız mal sahibi folyosu</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Gece</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Depozito</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Otel</translation>
    </message>
</context>
<context>
    <name>TEconomyInBalanceReportForm</name>
    <message>
        <source>Inhouse debtors</source>
        <translation>Konaklayan borçlular</translation>
    </message>
    <message>
        <source>Page %0:s of %1:s</source>
        <translation>Sayfa %0:s / %1:s</translation>
    </message>
    <message>
        <source>Building %s report...</source>
        <translation>%s raporu hazırlanıyor...</translation>
    </message>
    <message>
        <source>No items meet selected criteria</source>
        <translation>Seçilen ölçütlere uyan kayıt yok</translation>
    </message>
</context>
<context>
    <name>vendrix::TEconomyInBalanceReportForm</name>
    <message>
        <source>Inhouse debtors</source>
        <translation>Konaklayan borçlular</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Otel</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Hiçbiri</translation>
    </message>
    <message>
        <source>Folios with diff</source>
        <translation>Farkı olan folyolar</translation>
    </message>
    <message>
        <source>Show due deposit</source>
        <translation>Vadesi gelen depozitoyu göster</translation>
    </message>
    <message>
        <source>Show wanted deposit</source>
        <translation>İstenen depozitoyu göster</translation>
    </message>
    <message>
        <source>Show debtor</source>
        <translation>Borçluyu göster</translation>
    </message>
    <message>
        <source>Folio</source>
        <translation>Folyo</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Soyadı</translation>
    </message>
</context>
<context>
    <name>vendrix::TSearchResultKeyCardHandler</name>
    <message>
        <source>You have no right to make key cards.</source>
        <translation>Anahtar kartı oluşturma yetkiniz yok.</translation>
    </message>
    <message>
        <source>No key card is made for a cancelled, no-show or out-of-house reservation.</source>
        <translation>İptal edilmiş, gelmeyen veya çıkış yapmış bir rezervasyon için anahtar kartı oluşturulmaz.</translation>
    </message>
    <message>
        <source>Error assigning card</source>
        <translation>Kart atanırken hata oluştu</translation>
    </message>
    <message>
        <source>Make a key card for room %1, guest %2?</source>
        <translation>%1 numaralı oda, %2 misafiri için anahtar kartı oluşturulsun mu?</translation>
    </message>
</context>
<context>
    <name>vendrix::TPostProductForm</name>
    <message>
        <source> Charge product</source>
        <translation> Ürün borçlandır</translation>
    </message>
    <message>
        <source>Overnight</source>
        <translation>Konaklama</translation>
    </message>
    <message>
        <source>Day product</source>
        <translation>Günlük ürün</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Otel</translation>
    </message>
    <message>
        <source>Product: </source>
        <translation>Ürün: </translation>
    </message>
    <message>
        <source>Price date</source>
        <translation>Fiyat tarihi</translation>
    </message>
    <message>
        <source>Date type:</source>
        <translation>Tarih türü:</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Varış</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Konaklama süresi</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Ayrılış</translation>
    </message>
    <message>
        <source>Post product as:</source>
        <translation>Ürünü şu olarak kaydet:</translation>
    </message>
    <message>
        <source>Pieces:</source>
        <translation>Adet:</translation>
    </message>
    <message>
        <source>Adults:</source>
        <translation>Yetişkin:</translation>
    </message>
    <message>
        <source>Children 1:</source>
        <translation>Çocuk 1:</translation>
    </message>
    <message>
        <source>Children 2:</source>
        <translation>Çocuk 2:</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Hesapla</translation>
    </message>
    <message>
        <source>Arrival price:</source>
        <translation>Varış fiyatı:</translation>
    </message>
    <message>
        <source>Total price:</source>
        <translation>Toplam fiyat:</translation>
    </message>
    <message>
        <source>Bill text:</source>
        <translation>Fatura metni:</translation>
    </message>
    <message>
        <source>Charge d.pro. from res</source>
        <translation>Rez.'dan g.ürün borçlandır</translation>
    </message>
    <message>
        <source>Charge dayprduct from reservation</source>
        <translation>Rezervasyondaki günlük ürünleri borçlandır</translation>
    </message>
    <message>
        <source>&amp;Charge product</source>
        <translation>Ürünü &amp;borçlandır</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal</translation>
    </message>
    <message>
        <source>Room type:</source>
        <translation>Oda tipi:</translation>
    </message>
    <message>
        <source>Hall type:</source>
        <translation>Salon tipi:</translation>
    </message>
    <message>
        <source>Product charge with Total price = 0 not possible!</source>
        <translation>Toplam fiyatı 0 olan ürün borçlandırılamaz!</translation>
    </message>
    <message>
        <source>Dayproduct(s) is now charged</source>
        <translation>Günlük ürün(ler) borçlandırıldı</translation>
    </message>
</context>
<context>
    <name>vendrix::TformSelectProduct</name>
    <message>
        <source>Select Product</source>
        <translation>Ürün seç</translation>
    </message>
    <message>
        <source>Select product</source>
        <translation>Ürün seçin</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Göster</translation>
    </message>
    <message>
        <source>Segment/POS</source>
        <translation>Segment/satış noktası</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Müşteri</translation>
    </message>
    <message>
        <source>Only with prices</source>
        <translation>Yalnızca fiyatlı</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Renk</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Startdate</source>
        <translation>Başlangıç tarihi</translation>
    </message>
    <message>
        <source>Enddate</source>
        <translation>Bitiş tarihi</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Sub type</source>
        <translation>Alt tür</translation>
    </message>
    <message>
        <source>Min. days</source>
        <translation>En az gün</translation>
    </message>
    <message>
        <source>Max. days</source>
        <translation>En çok gün</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Para birimi</translation>
    </message>
</context>
<context>
    <name>vendrix::TTablesXX</name>
    <message>
        <source>You can not book in the past!</source>
        <translation>Geçmişe rezervasyon yapamazsınız!</translation>
    </message>
    <message>
        <source>Check in only allowed today!</source>
        <translation>Giriş yalnızca bugün yapılabilir!</translation>
    </message>
    <message>
        <source>%1. Balance: %2</source>
        <translation>%1. Bakiye: %2</translation>
    </message>
    <message>
        <source>%1. Pax: %2. Open: %3</source>
        <translation>%1. Kişi: %2. Açık: %3</translation>
    </message>
    <message>
        <source>Please choose one hotel</source>
        <translation>Lütfen bir otel seçin</translation>
    </message>
    <message>
        <source>Please use the format &lt;HH:MM&gt; (e.g 12:00)</source>
        <translation>Lütfen &lt;SS:DD&gt; biçimini kullanın (örn. 12:00)</translation>
    </message>
    <message>
        <source>Source and destination table must be on the same hotel.</source>
        <translation>Kaynak ve hedef masa aynı otelde olmalıdır.</translation>
    </message>
    <message>
        <source>The Reservation is blocked by another user.<byte value="xd"/>Please try again later.</source>
        <translation>Rezervasyon başka bir kullanıcı tarafından engellendi.<byte value="xd"/>Lütfen daha sonra tekrar deneyin.</translation>
    </message>
    <message>
        <source>The table is not available on destination day!</source>
        <translation>Masa hedef günde müsait değil!</translation>
    </message>
    <message>
        <source>The table does not exist on destination day!</source>
        <translation>Masa hedef günde mevcut değil!</translation>
    </message>
    <message>
        <source>Cannot create multireservations on different Status</source>
        <translation>Farklı durumlarda çoklu rezervasyon oluşturulamaz</translation>
    </message>
    <message>
        <source>You should open the folio and check it out</source>
        <translation>Folyoyu açıp çıkışını yapmalısınız</translation>
    </message>
    <message>
        <source>The status on table %1 has been changed.<byte value="xd"/>Do you also wish to update the status of the mainreservation?</source>
        <translation>%1 numaralı masanın durumu değiştirildi.<byte value="xd"/>Ana rezervasyonun durumunu da güncellemek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Do you wish to cancel all Deposit?</source>
        <translation>Tüm depozitoları iptal etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Do you wish to charge cancellation fee?</source>
        <translation>İptal ücreti almak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Do you wish to cancel reservation %1 ?</source>
        <translation>%1 numaralı rezervasyonu iptal etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Are you sure you wish to undo Checkin on Table %1 ?</source>
        <translation>%1 numaralı masadaki girişi geri almak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Transactions exist. Undo Checkin not possible!</source>
        <translation>İşlemler mevcut. Giriş geri alınamaz!</translation>
    </message>
    <message>
        <source>Reservation [%1] </source>
        <translation>Rezervasyon [%1] </translation>
    </message>
    <message>
        <source>Folio [%1]</source>
        <translation>Folyo [%1]</translation>
    </message>
    <message>
        <source>Are you sure you wish check in all selected reservations ?</source>
        <translation>Seçilen tüm rezervasyonların girişini yapmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Checkin tables...</source>
        <translation>Masaların girişi yapılıyor...</translation>
    </message>
    <message>
        <source>Action not allowed! Please log on the owner hotel to proceed.</source>
        <translation>İşleme izin verilmiyor! Devam etmek için sahip otelde oturum açın.</translation>
    </message>
    <message>
        <source>Are you sure you wish precharge all selected Tables?</source>
        <translation>Seçilen tüm masalara ön ödeme uygulamak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Precharge...</source>
        <translation>Ön ödeme...</translation>
    </message>
    <message>
        <source>Are you sure you wish check out all selected balanced reservations?</source>
        <translation>Seçilen tüm bakiyesi sıfır rezervasyonların çıkışını yapmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Check out rooms...</source>
        <translation>Çıkış yapılıyor...</translation>
    </message>
    <message>
        <source>The typed TableNumber or Chairnumber already exists.<byte value="xd"/>Please type another.</source>
        <translation>Yazılan masa numarası veya sandalye numarası zaten var.<byte value="xd"/>Lütfen başka bir tane yazın.</translation>
    </message>
    <message>
        <source>Deleting a booked table is not allowed.</source>
        <translation>Rezerve edilmiş bir masayı silmeye izin verilmez.</translation>
    </message>
    <message>
        <source>Only LUMIVERT user can delete tables across hotels. Please logon table owner hotel to perform the operation.</source>
        <translation>Yalnızca LUMIVERT kullanıcısı oteller arasında masa silebilir. İşlemi yapmak için lütfen masanın otelinde oturum açın.</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete table %1?</source>
        <translation>%1 numaralı masayı silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Copying Tables...</source>
        <translation>Masalar kopyalanıyor...</translation>
    </message>
    <message>
        <source>Current date: %1</source>
        <translation>Geçerli tarih: %1</translation>
    </message>
</context>
<context>
    <name>vendrix::TTablesForm</name>
    <message>
        <source>Open table/chair</source>
        <translation>Masa/sandalye aç</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Ülke</translation>
    </message>
    <message>
        <source>Ad.</source>
        <translation>Yet.</translation>
    </message>
    <message>
        <source>Ch1</source>
        <translation>Ço1</translation>
    </message>
    <message>
        <source>Ch2</source>
        <translation>Ço2</translation>
    </message>
    <message>
        <source>Ref.No</source>
        <translation>Ref.No</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Misafir</translation>
    </message>
    <message>
        <source>GuestType</source>
        <translation>Misafir tipi</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Room No.</source>
        <translation>Oda No.</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Oda adı</translation>
    </message>
    <message>
        <source>1st Room Product</source>
        <translation>1. oda ürünü</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Otel</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Masa</translation>
    </message>
    <message>
        <source>Chair</source>
        <translation>Sandalye</translation>
    </message>
    <message>
        <source>Table Name</source>
        <translation>Masa adı</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Smo</source>
        <translation>Sigara</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Cep</translation>
    </message>
    <message>
        <source>Zoom current page</source>
        <translation>Geçerli sayfayı yakınlaştır</translation>
    </message>
    <message>
        <source>&amp;Chk. in</source>
        <translation>&amp;Giriş</translation>
    </message>
    <message>
        <source>Tot.</source>
        <translation>Top.</translation>
    </message>
    <message>
        <source>Stop autorefresh</source>
        <translation>Otomatik yenilemeyi durdur</translation>
    </message>
    <message>
        <source>Start autorefresh</source>
        <translation>Otomatik yenilemeyi başlat</translation>
    </message>
    <message>
        <source>Show table note</source>
        <translation>Masa notunu göster</translation>
    </message>
    <message>
        <source>N1</source>
        <translation>N1</translation>
    </message>
    <message>
        <source>N2</source>
        <translation>N2</translation>
    </message>
    <message>
        <source>N3</source>
        <translation>N3</translation>
    </message>
    <message>
        <source>Show note 1</source>
        <translation>Not 1&apos;i göster</translation>
    </message>
    <message>
        <source>Show note 2</source>
        <translation>Not 2&apos;yi göster</translation>
    </message>
    <message>
        <source>Show note 3</source>
        <translation>Not 3&apos;ü göster</translation>
    </message>
    <message>
        <source>Arr</source>
        <translation>Org</translation>
    </message>
    <message>
        <source>Show arrangementlines</source>
        <translation>Organizasyon satırlarını göster</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>Tümünü genişlet</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Tümünü daralt</translation>
    </message>
    <message>
        <source>Full &amp;Expand/Collapse</source>
        <translation>Tümünü &amp;genişlet/daralt</translation>
    </message>
    <message>
        <source>NOT ALLOCATED TABLE BOOKINGS</source>
        <translation>MASA ATANMAMIŞ REZERVASYONLAR</translation>
    </message>
    <message>
        <source>New reservation...</source>
        <translation>Yeni rezervasyon...</translation>
    </message>
    <message>
        <source>Change reservation...</source>
        <translation>Rezervasyonu değiştir...</translation>
    </message>
    <message>
        <source>Open folio...</source>
        <translation>Folyo aç...</translation>
    </message>
    <message>
        <source>New res/checkin..</source>
        <translation>Yeni rez./giriş..</translation>
    </message>
    <message>
        <source>Add new table line to existing res.</source>
        <translation>Mevcut rez.'a yeni masa satırı ekle</translation>
    </message>
    <message>
        <source>Check in table</source>
        <translation>Masaya giriş yap</translation>
    </message>
    <message>
        <source>Table note: </source>
        <translation>Masa notu: </translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation>Geçici</translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation>Ön kayıt</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Onaylı</translation>
    </message>
    <message>
        <source>Guaranteed</source>
        <translation>Garantili</translation>
    </message>
    <message>
        <source>In-house</source>
        <translation>Otelde</translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation>Ayrıldı</translation>
    </message>
    <message>
        <source>Waiting list</source>
        <translation>Bekleme listesi</translation>
    </message>
    <message>
        <source>No show</source>
        <translation>Gelmedi</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>&amp;Mark all</source>
        <translation>&amp;Tümünü işaretle</translation>
    </message>
    <message>
        <source>Un&amp;mark all</source>
        <translation>İşaretleri &amp;kaldır</translation>
    </message>
    <message>
        <source>&amp;Tot. </source>
        <translation>&amp;Top. </translation>
    </message>
    <message>
        <source>Update saldo</source>
        <translation>Bakiyeyi güncelle</translation>
    </message>
    <message>
        <source>&amp;Tot. = 0</source>
        <translation>&amp;Top. = 0</translation>
    </message>
    <message>
        <source>Checkout where saldo=0</source>
        <translation>Bakiye=0 olanların çıkışını yap</translation>
    </message>
    <message>
        <source>Cancel reservation..</source>
        <translation>Rezervasyonu iptal et..</translation>
    </message>
    <message>
        <source>Undo Checkin...</source>
        <translation>Girişi geri al...</translation>
    </message>
    <message>
        <source>KN</source>
        <translation>MN</translation>
    </message>
    <message>
        <source>KTime</source>
        <translation>MSaat</translation>
    </message>
    <message>
        <source>KNo</source>
        <translation>MNo</translation>
    </message>
    <message>
        <source>Pax:</source>
        <translation>Kişi:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>&amp;Del.</source>
        <translation>&amp;Sil</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Yeni</translation>
    </message>
    <message>
        <source>New table</source>
        <translation>Yeni masa</translation>
    </message>
    <message>
        <source>Change table/chair...</source>
        <translation>Masayı/sandalyeyi değiştir...</translation>
    </message>
    <message>
        <source>Delete table</source>
        <translation>Masayı sil</translation>
    </message>
    <message>
        <source>Copy tables to period...</source>
        <translation>Masaları döneme kopyala...</translation>
    </message>
    <message>
        <source>Copy tables to other day...</source>
        <translation>Masaları başka güne kopyala...</translation>
    </message>
</context>
<context>
    <name>vendrix::TFollowUpMX</name>
    <message>
        <source>The wanted deposits of the reservation were changed meanwhile.<byte value="xd"/>
Please try again.</source>
        <translation>Rezervasyonun istenen depozitoları bu arada değiştirildi.<byte value="xd"/>
Lütfen tekrar deneyin.</translation>
    </message>
    <message>
        <source>Department must be assigned.<byte value="xd"/>
Please setup in Hotelsetup - Todo setup - %1.</source>
        <translation>Departman atanmalıdır.<byte value="xd"/>
Lütfen Otel ayarları - Yapılacaklar ayarları - %1 altında ayarlayın.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation>Geçici</translation>
    </message>
    <message>
        <source>Deposits</source>
        <translation>Depozitolar</translation>
    </message>
</context>
<context>
    <name>vendrix::TReservationList</name>
    <message>
        <source>Searchresults for Reservations</source>
        <translation>Rezervasyon arama sonuçları</translation>
    </message>
    <message>
        <source>Searchresult for Reservations</source>
        <translation>Rezervasyon arama sonucu</translation>
    </message>
    <message>
        <source>Showing the first #top# reservations. Please narrow search if no match!</source>
        <translation>İlk #top# rezervasyon gösteriliyor. Eşleşme yoksa lütfen aramayı daraltın!</translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation>Geçici</translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation>Ön rezervasyon</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Onaylı</translation>
    </message>
    <message>
        <source>Guaranteed</source>
        <translation>Garantili</translation>
    </message>
    <message>
        <source>In-house</source>
        <translation>Konaklıyor</translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation>Ayrıldı</translation>
    </message>
    <message>
        <source>Waitinglist</source>
        <translation>Bekleme listesi</translation>
    </message>
    <message>
        <source>Noshow</source>
        <translation>Gelmedi</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>İptal edildi</translation>
    </message>
    <message>
        <source>&amp;New key</source>
        <translation>&amp;Yeni anahtar</translation>
    </message>
    <message>
        <source>&amp;Copy of current key</source>
        <translation>Geçerli anahtarın &amp;kopyası</translation>
    </message>
    <message>
        <source>&amp;PayTV messages</source>
        <translation>&amp;PayTV mesajları</translation>
    </message>
    <message>
        <source>Remove key</source>
        <translation>Anahtarı kaldır</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Agency</source>
        <translation>Acente</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Aracı</translation>
    </message>
    <message>
        <source>Contactperson</source>
        <translation>İlgili kişi</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Otel</translation>
    </message>
    <message>
        <source>Ref.no.</source>
        <translation>Rez.no.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>St.</source>
        <translation>Dr.</translation>
    </message>
    <message>
        <source>Lastname</source>
        <translation>Soyadı</translation>
    </message>
    <message>
        <source>Firstname(s)</source>
        <translation>Ad(lar)</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Pcs</source>
        <translation>Adet</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Oda</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Ad.</source>
        <translation>Yet.</translation>
    </message>
    <message>
        <source>C1</source>
        <translation>Ç1</translation>
    </message>
    <message>
        <source>C2</source>
        <translation>Ç2</translation>
    </message>
    <message>
        <source>Arr.Date</source>
        <translation>Geliş tar.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Dep.Date</source>
        <translation>Ayrılış tar.</translation>
    </message>
    <message>
        <source>Bookingno.</source>
        <translation>Rezervasyon no.</translation>
    </message>
    <message>
        <source>Alt.res.no.</source>
        <translation>Alt.rez.no.</translation>
    </message>
    <message>
        <source>Cancel.no.</source>
        <translation>İptal no.</translation>
    </message>
    <message>
        <source>Print tickets</source>
        <translation>Biletleri yazdır</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormRoomInhouseXP</name>
    <message>
        <source>Inhouseroom plan</source>
        <translation>Konaklayan oda planı</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Oda</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referans</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Misafir</translation>
    </message>
    <message>
        <source>Lastname</source>
        <translation>Soyadı</translation>
    </message>
    <message>
        <source>Firstname</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Otel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmBaseSearchResult</name>
    <message>
        <source>Search Result - %s</source>
        <translation>Arama sonucu - %s</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Yeni</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Sil</translation>
    </message>
    <message>
        <source>Time spent: %s</source>
        <translation>Harcanan süre: %s</translation>
    </message>
</context>
<context>
    <name>vendrix::TformSearchResultReservation</name>
    <message>
        <source>Cance&amp;l</source>
        <translation>İpta&amp;l</translation>
    </message>
    <message>
        <source>&amp;New key</source>
        <translation>&amp;Yeni anahtar</translation>
    </message>
    <message>
        <source>&amp;Copy of current key</source>
        <translation>Geçerli anahtarın &amp;kopyası</translation>
    </message>
    <message>
        <source>&amp;PayTV messages</source>
        <translation>&amp;PayTV mesajları</translation>
    </message>
    <message>
        <source>Remove Key</source>
        <translation>Anahtarı kaldır</translation>
    </message>
    <message>
        <source>Search Result - %s</source>
        <translation>Arama sonucu - %s</translation>
    </message>
    <message>
        <source>Reservation</source>
        <translation>Rezervasyon</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Onaylı</translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation>Ön rezervasyon</translation>
    </message>
    <message>
        <source>Guaranteed</source>
        <translation>Garantili</translation>
    </message>
    <message>
        <source>Waitinglist</source>
        <translation>Bekleme listesi</translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation>Geçici</translation>
    </message>
    <message>
        <source>Inhouse</source>
        <translation>Konaklıyor</translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation>Ayrıldı</translation>
    </message>
    <message>
        <source>X-Cancelled</source>
        <translation>X-İptal</translation>
    </message>
    <message>
        <source>Noshow</source>
        <translation>Gelmedi</translation>
    </message>
    <message>
        <source>No status</source>
        <translation>Durum yok</translation>
    </message>
    <message>
        <source>Print tickets</source>
        <translation>Biletleri yazdır</translation>
    </message>
</context>
<context>
    <name>vendrix::ReservationKL</name>
    <message>
        <source>Hotel</source>
        <translation>Otel</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Ref.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>St.</source>
        <translation>Dr.</translation>
    </message>
    <message>
        <source>Lastname</source>
        <translation>Soyadı</translation>
    </message>
    <message>
        <source>Firstname</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Alt.res.no.</source>
        <translation>Alt.rez.no.</translation>
    </message>
    <message>
        <source>CRS Confirmation</source>
        <translation>CRS onayı</translation>
    </message>
    <message>
        <source>CRS Leg no.</source>
        <translation>CRS bölüm no.</translation>
    </message>
    <message>
        <source>pcs.</source>
        <translation>adet</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Geliş</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Ayrılış</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Oda</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Hall</source>
        <translation>Salon</translation>
    </message>
    <message>
        <source>Ad.</source>
        <translation>Yet.</translation>
    </message>
    <message>
        <source>C1.</source>
        <translation>Ç1.</translation>
    </message>
    <message>
        <source>C2.</source>
        <translation>Ç2.</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>Point of sale</source>
        <translation>Satış noktası</translation>
    </message>
    <message>
        <source>Allotment</source>
        <translation>Kontenjan</translation>
    </message>
    <message>
        <source>Cancellation no.</source>
        <translation>İptal no.</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Company contact</source>
        <translation>Firma ilgilisi</translation>
    </message>
    <message>
        <source>Agency</source>
        <translation>Acente</translation>
    </message>
    <message>
        <source>Agency contact</source>
        <translation>Acente ilgilisi</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Aracı</translation>
    </message>
    <message>
        <source>Agent contact</source>
        <translation>Aracı ilgilisi</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Oluşturuldu</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Ürün</translation>
    </message>
    <message>
        <source>Med.</source>
        <translation>Tıb.</translation>
    </message>
    <message>
        <source>Loyalty status</source>
        <translation>Sadakat durumu</translation>
    </message>
    <message>
        <source>Loyalty tier</source>
        <translation>Sadakat seviyesi</translation>
    </message>
    <message>
        <source>Loyalty program</source>
        <translation>Sadakat programı</translation>
    </message>
    <message>
        <source>Loyalty points</source>
        <translation>Sadakat puanı</translation>
    </message>
    <message>
        <source>Loyalty id</source>
        <translation>Sadakat no</translation>
    </message>
    <message>
        <source>Serial no.</source>
        <translation>Seri no.</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktif</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Pasif</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Beklemede</translation>
    </message>
    <message>
        <source>Merged</source>
        <translation>Birleştirildi</translation>
    </message>
    <message>
        <source>Restricted</source>
        <translation>Kısıtlı</translation>
    </message>
    <message>
        <source>Temporary</source>
        <translation>Geçici</translation>
    </message>
</context>
<context>
    <name>vendrix::TAllocationOptions_LW10</name>
    <message>
        <source>Allocation options</source>
        <translation>Tahsis seçenekleri</translation>
    </message>
    <message>
        <source>Room criteria</source>
        <translation>Oda ölçütleri</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Room types</source>
        <translation>Oda tipleri</translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation>Ölçütler</translation>
    </message>
    <message>
        <source>Start room</source>
        <translation>Başlangıç odası</translation>
    </message>
    <message>
        <source>End room</source>
        <translation>Bitiş odası</translation>
    </message>
    <message>
        <source>Allocation profile</source>
        <translation>Tahsis profili</translation>
    </message>
    <message>
        <source>A</source>
        <translation>T</translation>
    </message>
    <message>
        <source>N</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Sub types</source>
        <translation>Alt tipler</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>VE</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>VEYA</translation>
    </message>
    <message>
        <source>Sectors</source>
        <translation>Sektörler</translation>
    </message>
    <message>
        <source>Types</source>
        <translation>Tipler</translation>
    </message>
    <message>
        <source>Allocate</source>
        <translation>Tahsis et</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Best fit</source>
        <translation>En iyi uyum</translation>
    </message>
    <message>
        <source>Only clean rooms</source>
        <translation>Yalnızca temiz odalar</translation>
    </message>
    <message>
        <source>Campaign profile</source>
        <translation>Kampanya profili</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Hiçbiri</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Hiçbiri&gt;</translation>
    </message>
    <message>
        <source>Allocation Options</source>
        <translation>Tahsis Seçenekleri</translation>
    </message>
    <message>
        <source>Check-In Options</source>
        <translation>Giriş Seçenekleri</translation>
    </message>
    <message>
        <source>Start - end room: Select room number interval<byte value="xd"/>
<byte value="xd"/>
Allocation profile: Use predefined profiles when finding room<byte value="xd"/>
<byte value="xd"/>
Sub types: Only room with selected sub types will be allocated<byte value="xd"/>
<byte value="xd"/>
Sectors: Only room with selected sectors will be allocated</source>
        <translation>Başlangıç - bitiş odası: Oda numarası aralığını seçin<byte value="xd"/>
<byte value="xd"/>
Tahsis profili: Oda bulurken önceden tanımlı profilleri kullanın<byte value="xd"/>
<byte value="xd"/>
Alt tipler: Yalnızca seçili alt tiplere sahip odalar tahsis edilir<byte value="xd"/>
<byte value="xd"/>
Sektörler: Yalnızca seçili sektörlerdeki odalar tahsis edilir</translation>
    </message>
    <message>
        <source>Best fit: Find room with availabilty closest to reservation number of days<byte value="xd"/>
<byte value="xd"/>
Only clean rooms: Only a clean room will be allocated<byte value="xd"/>
<byte value="xd"/>
Campaign profile: If allocation profile exists on campaign code attached to reservation, this will be used instead og selected allocation profile</source>
        <translation>En iyi uyum: Müsaitliği rezervasyonun gün sayısına en yakın odayı bulun<byte value="xd"/>
<byte value="xd"/>
Yalnızca temiz odalar: Yalnızca temiz bir oda tahsis edilir<byte value="xd"/>
<byte value="xd"/>
Kampanya profili: Rezervasyona bağlı kampanya kodunda bir tahsis profili varsa, seçili tahsis profili yerine o kullanılır</translation>
    </message>
    <message>
        <source>If any room types is marked, room of one of these types will be allocated<byte value="xd"/>
<byte value="xd"/>
If no room types is marked, room of reservation room type will be allocated<byte value="xd"/>
<byte value="xd"/>
All-button: Select all room types for this row<byte value="xd"/>
<byte value="xd"/>
None-button: Unselect all room types for this row<byte value="xd"/>
<byte value="xd"/>
Press Top-left column header for selecting all room types for all rows<byte value="xd"/>
<byte value="xd"/>
Press Room type name for selecting all rows for this room type</source>
        <translation>Herhangi bir oda tipi işaretliyse, bu tiplerden birinde bir oda tahsis edilir<byte value="xd"/>
<byte value="xd"/>
Hiçbiri işaretli değilse, rezervasyonun oda tipinde bir oda tahsis edilir<byte value="xd"/>
<byte value="xd"/>
Tümü düğmesi: Bu satır için tüm oda tiplerini seçin<byte value="xd"/>
<byte value="xd"/>
Hiçbiri düğmesi: Bu satır için tüm oda tiplerinin seçimini kaldırın<byte value="xd"/>
<byte value="xd"/>
Tüm satırlarda tüm oda tiplerini seçmek için sol üstteki sütun başlığına basın<byte value="xd"/>
<byte value="xd"/>
Bu oda tipinin tüm satırlarını seçmek için oda tipi adına basın</translation>
    </message>
    <message>
        <source>%1: A room should contain ALL selected sub types to be allocated<byte value="xd"/>
<byte value="xd"/>
%2: A room should only contain one of the selected sub types to be allocated</source>
        <translation>%1: Bir odanın tahsis edilmesi için seçili alt tiplerin TÜMÜNE sahip olması gerekir<byte value="xd"/>
<byte value="xd"/>
%2: Bir odanın tahsis edilmesi için seçili alt tiplerden yalnızca birine sahip olması yeterlidir</translation>
    </message>
</context>
<context>
    <name>TReservationMX</name>
    <message>
        <source>The therapist is not available at the specified time</source>
        <translation>Terapist belirtilen saatte müsait değil</translation>
    </message>
    <message>
        <source>The hall is not available at the specified time</source>
        <translation>Salon belirtilen saatte müsait değil</translation>
    </message>
</context>
<context>
    <name>vendrix::TCheckOutXX</name>
    <message>
        <source>The reservation is blocked by another user!</source>
        <translation>Rezervasyon başka bir kullanıcı tarafından engellendi!</translation>
    </message>
    <message>
        <source>The reservation was changed by another user. Please open it again.</source>
        <translation>Rezervasyon başka bir kullanıcı tarafından değiştirildi. Lütfen yeniden açın.</translation>
    </message>
    <message>
        <source>Reservation period is not long enough according to Product restrictions!</source>
        <translation>Rezervasyon süresi ürün kısıtlamalarına göre yeterince uzun değil!</translation>
    </message>
    <message>
        <source>Reservation period is too long according to Product restrictions!</source>
        <translation>Rezervasyon süresi ürün kısıtlamalarına göre çok uzun!</translation>
    </message>
    <message>
        <source>The color of a day does not match Product restrictions!</source>
        <translation>Bir günün rengi ürün kısıtlamalarıyla uyuşmuyor!</translation>
    </message>
    <message>
        <source>No note</source>
        <translation>Not yok</translation>
    </message>
    <message>
        <source>The reservation could not be changed.</source>
        <translation>Rezervasyon değiştirilemedi.</translation>
    </message>
</context>
<context>
    <name>vendrix::TCheckOutFormBase</name>
    <message>
        <source>Alloc.</source>
        <translation>Tahsis</translation>
    </message>
    <message>
        <source>Booked</source>
        <translation>Rezerve</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Varış</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Gün</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Ayrılış</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Oda</translation>
    </message>
    <message>
        <source>Ad.</source>
        <translation>Yet.</translation>
    </message>
    <message>
        <source>Ch1</source>
        <translation>Ç1</translation>
    </message>
    <message>
        <source>Ch2</source>
        <translation>Ç2</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Ürün</translation>
    </message>
    <message>
        <source>1st Day</source>
        <translation>1. gün</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Toplam</translation>
    </message>
    <message>
        <source>Precharge reservation</source>
        <translation>Rezervasyonu önceden ücretlendir</translation>
    </message>
    <message>
        <source>Check-Out</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source> Precharge reservation </source>
        <translation> Rezervasyonu önceden ücretlendir </translation>
    </message>
    <message>
        <source>Check-Out []</source>
        <translation>Çıkış []</translation>
    </message>
    <message>
        <source> Customer information </source>
        <translation> Müşteri bilgileri </translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Precharge - Options</source>
        <translation>Ön ücretlendirme - seçenekler</translation>
    </message>
    <message>
        <source> Check-Out Options </source>
        <translation> Çıkış seçenekleri </translation>
    </message>
    <message>
        <source>Guest leaves:</source>
        <translation>Misafir ayrılıyor:</translation>
    </message>
    <message>
        <source>Guest pays for the following:</source>
        <translation>Misafir şunlar için ödüyor:</translation>
    </message>
    <message>
        <source>Rooms Reservation before precharge</source>
        <translation>Ön ücretlendirme öncesi oda rezervasyonu</translation>
    </message>
    <message>
        <source>Room Reservation before Check-out </source>
        <translation>Çıkış öncesi oda rezervasyonu </translation>
    </message>
    <message>
        <source>Rooms Reservation after precharge</source>
        <translation>Ön ücretlendirme sonrası oda rezervasyonu</translation>
    </message>
    <message>
        <source>Room Reservation after Check-out </source>
        <translation>Çıkış sonrası oda rezervasyonu </translation>
    </message>
    <message>
        <source>  Notes:</source>
        <translation>  Notlar:</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Yarın</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Planlanan</translation>
    </message>
    <message>
        <source>Until today</source>
        <translation>Bugüne kadar</translation>
    </message>
    <message>
        <source>Next night</source>
        <translation>Sonraki gece</translation>
    </message>
    <message>
        <source>Until date</source>
        <translation>Tarihe kadar</translation>
    </message>
    <message>
        <source>Whole stay</source>
        <translation>Tüm konaklama</translation>
    </message>
    <message>
        <source>Charge tables</source>
        <translation>Masaları ücretlendir</translation>
    </message>
    <message>
        <source>Pay for allocated type:</source>
        <translation>Tahsis edilen tür için öde:</translation>
    </message>
    <message>
        <source>Precharge charge room, hall, </source>
        <translation>Ön ücretlendirme odayı, salonu, </translation>
    </message>
    <message>
        <source>daymeeting and extra.</source>
        <translation>günlük toplantıyı ve ekstraları ücretlendirir.</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Devam</translation>
    </message>
    <message>
        <source>Check-out the reservation and close form</source>
        <translation>Rezervasyonu çıkış yap ve formu kapat</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal</translation>
    </message>
    <message>
        <source>Cancel check-out and close form</source>
        <translation>Çıkışı iptal et ve formu kapat</translation>
    </message>
    <message>
        <source>There are tables booked after new departure date<byte value="xd"/><byte value="xd"/>Do you wish to cancell these tables?</source>
        <translation>Yeni ayrılış tarihinden sonra rezerve edilmiş masalar var<byte value="xd"/><byte value="xd"/>Bu masaları iptal etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Page 1</source>
        <translation>Sayfa 1</translation>
    </message>
    <message>
        <source>Enlarge the notes</source>
        <translation>Notları büyüt</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormNotes</name>
    <message>
        <source>Notes</source>
        <translation>Notlar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Kaydet</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal</translation>
    </message>
    <message>
        <source>Add name to note</source>
        <translation>Nota ad ekle</translation>
    </message>
    <message>
        <source>Save note</source>
        <translation>Notu kaydet</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
</context>
<context>
    <name>vendrix::TframeCustomProductColor</name>
    <message>
        <source>Match Day Color</source>
        <translation>Eşleşen gün rengi</translation>
    </message>
</context>
<context>
    <name>vendrix::TReservationKeyMenu</name>
    <message>
        <source>&amp;New key</source>
        <translation>&amp;Yeni anahtar</translation>
    </message>
    <message>
        <source>&amp;Copy of current key</source>
        <translation>Geçerli anahtarın &amp;kopyası</translation>
    </message>
    <message>
        <source>&amp;PayTV messages</source>
        <translation>&amp;PayTV mesajları</translation>
    </message>
    <message>
        <source>Remove key</source>
        <translation>Anahtarı kaldır</translation>
    </message>
    <message>
        <source>Remove Key</source>
        <translation>Anahtarı kaldır</translation>
    </message>
</context>
<context>
    <name>vendrix::TStatisticLeadsFX</name>
    <message>
        <source>Not defined</source>
        <translation>Tanımlanmamış</translation>
    </message>
    <message>
        <source>Early departures</source>
        <translation>Erken ayrılışlar</translation>
    </message>
    <message>
        <source>Prolonged reservations</source>
        <translation>Uzatılmış rezervasyonlar</translation>
    </message>
</context>
<context>
    <name>vendrix::TTotalOnReservationForm</name>
    <message>
        <source>Reservation totals</source>
        <translation>Rezervasyon toplamları</translation>
    </message>
    <message>
        <source>Room total</source>
        <translation>Oda toplamı</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Ekstralar</translation>
    </message>
    <message>
        <source>Folio balance</source>
        <translation>Folyo bakiyesi</translation>
    </message>
    <message>
        <source>Total ex VAT</source>
        <translation>KDV hariç toplam</translation>
    </message>
    <message>
        <source>Dep. balance:</source>
        <translation>Depozito bakiyesi:</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Bakiye</translation>
    </message>
    <message>
        <source>Total per pax:</source>
        <translation>Kişi başı toplam:</translation>
    </message>
    <message>
        <source>Res. balance:</source>
        <translation>Rez. bakiyesi:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Reservation (%1) totals</source>
        <translation>Rezervasyon (%1) toplamları</translation>
    </message>
</context>
<context>
    <name>vendrix::TReservationMX</name>
    <message>
        <source>Reservation cannot be booked because of mainreservation&apos;s status!</source>
        <translation>Ana rezervasyonun durumu nedeniyle rezervasyon yapılamaz!</translation>
    </message>
</context>
<context>
    <name>vendrix::TformSelectConfRoom</name>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Hall No.</source>
        <translation>Salon No.</translation>
    </message>
    <message>
        <source>Hall Name</source>
        <translation>Salon adı</translation>
    </message>
    <message>
        <source>Tab. no</source>
        <translation>Masa no</translation>
    </message>
    <message>
        <source>Table name</source>
        <translation>Masa adı</translation>
    </message>
    <message>
        <source>Staff</source>
        <translation>Personel</translation>
    </message>
    <message>
        <source>Please select a member of the staff</source>
        <translation>Lütfen bir personel seçin</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Masalar</translation>
    </message>
    <message>
        <source>Please select a table</source>
        <translation>Lütfen bir masa seçin</translation>
    </message>
    <message>
        <source>Halls</source>
        <translation>Salonlar</translation>
    </message>
    <message>
        <source>Please select a hall</source>
        <translation>Lütfen bir salon seçin</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal</translation>
    </message>
</context>
<context>
    <name>vendrix::TBonusSystemReportForm</name>
    <message>
        <source>Bonus Points</source>
        <translation>Bonus Puanları</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Otel</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Hiçbiri</translation>
    </message>
    <message>
        <source>n, n, n-m</source>
        <translation>n, n, n-m</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Include all trans.</source>
        <translation>Tüm işlemler dahil</translation>
    </message>
    <message>
        <source>Include all transactions (ignore period)</source>
        <translation>Tüm işlemleri dahil et (dönemi yok say)</translation>
    </message>
    <message>
        <source>Incl. expired points</source>
        <translation>Süresi dolmuş puanlar dahil</translation>
    </message>
    <message>
        <source>Include expired bonus points</source>
        <translation>Süresi dolmuş bonus puanlarını dahil et</translation>
    </message>
    <message>
        <source>Turnover manuel wares</source>
        <translation>Manuel ürün cirosu</translation>
    </message>
    <message>
        <source>Show only turnover from manuel Bonuswares</source>
        <translation>Yalnızca manuel bonus ürünlerinin cirosunu göster</translation>
    </message>
    <message>
        <source>Customer Number</source>
        <translation>Müşteri Numarası</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Bonus points</source>
        <translation>Bonus puanları</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Dün</translation>
    </message>
    <message>
        <source>Selected from date</source>
        <translation>Seçilen başlangıç tarihi</translation>
    </message>
    <message>
        <source>Selected to date</source>
        <translation>Seçilen bitiş tarihi</translation>
    </message>
</context>
<context>
    <name>TBonusSystemReportForm</name>
    <message>
        <source>Card number</source>
        <translation>Kart numarası</translation>
    </message>
    <message>
        <source>Card not assigned to any customer</source>
        <translation>Kart hiçbir müşteriye atanmamış</translation>
    </message>
    <message>
        <source>Bonus points report on %s to %s</source>
        <translation>%s - %s bonus puan raporu</translation>
    </message>
    <message>
        <source>Bonus points (All transactions)</source>
        <translation>Bonus puanları (tüm işlemler)</translation>
    </message>
    <message>
        <source>Bonus points on %s to %s</source>
        <translation>%s - %s bonus puanları</translation>
    </message>
    <message>
        <source>Types criteria: </source>
        <translation>Tür ölçütleri: </translation>
    </message>
    <message>
        <source>Only turnover from manuel Bonuswares</source>
        <translation>Yalnızca manuel bonus ürünlerinin cirosu</translation>
    </message>
    <message>
        <source>Incl. expired points</source>
        <translation>Süresi dolmuş puanlar dahil</translation>
    </message>
    <message>
        <source>Building %s report...</source>
        <translation>%s raporu hazırlanıyor...</translation>
    </message>
    <message>
        <source>Bonus Points</source>
        <translation>Bonus Puanları</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Page %0:s of %1:s</source>
        <translation>Sayfa %0:s / %1:s</translation>
    </message>
    <message>
        <source>No items meet selected criteria</source>
        <translation>Seçilen ölçütlere uyan kayıt yok</translation>
    </message>
</context>
<context>
    <name>TAcccountsReceivableReport</name>
    <message>
        <source>Bill</source>
        <translation>Fatura</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Fatura no.</translation>
    </message>
    <message>
        <source>Folio</source>
        <translation>Folyo</translation>
    </message>
    <message>
        <source>Create date</source>
        <translation>Oluşturma tarihi</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Vade tarihi</translation>
    </message>
    <message>
        <source>Invoice Amount</source>
        <translation>Fatura tutarı</translation>
    </message>
    <message>
        <source>Paid Amount</source>
        <translation>Ödenen tutar</translation>
    </message>
    <message>
        <source>Balance Amount</source>
        <translation>Bakiye</translation>
    </message>
    <message>
        <source>Payment date</source>
        <translation>Ödeme tarihi</translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation>Müşteri numarası</translation>
    </message>
    <message>
        <source>Bill number</source>
        <translation>Fatura numarası</translation>
    </message>
    <message>
        <source>Invoice number</source>
        <translation>Fatura no.</translation>
    </message>
    <message>
        <source>Deposits on %s</source>
        <translation>%s tarihli ödemeler</translation>
    </message>
    <message>
        <source>Account Receivable on %s</source>
        <translation>%s tarihli alacaklar</translation>
    </message>
    <message>
        <source>Deposits on %0:s to %1:s</source>
        <translation>%0:s - %1:s ödemeler</translation>
    </message>
    <message>
        <source>Account Receivable on %0:s to %1:s</source>
        <translation>%0:s - %1:s alacaklar</translation>
    </message>
    <message>
        <source>Account receivable deposits report</source>
        <translation>Alacak ödemeleri raporu</translation>
    </message>
    <message>
        <source>Account receivable report</source>
        <translation>Alacaklar raporu</translation>
    </message>
    <message>
        <source>Page %0:s of %1:s</source>
        <translation>Sayfa %0:s / %1:s</translation>
    </message>
    <message>
        <source>Building %s report...</source>
        <translation>%s raporu oluşturuluyor...</translation>
    </message>
    <message>
        <source>List Deposits</source>
        <translation>Ödemeler</translation>
    </message>
    <message>
        <source>Account Receivable</source>
        <translation>Alacaklar</translation>
    </message>
    <message>
        <source>No items meet selected criteria</source>
        <translation>Seçilen ölçütlere uyan kayıt yok</translation>
    </message>
</context>
<context>
    <name>vendrix::TAcccountsReceivableReportForm</name>
    <message>
        <source>Acccounts Receivable Report</source>
        <translation>Alacaklar raporu</translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation>Müşteri numarası</translation>
    </message>
    <message>
        <source>Bill number</source>
        <translation>Fatura numarası</translation>
    </message>
    <message>
        <source>Invoice number</source>
        <translation>Fatura no.</translation>
    </message>
    <message>
        <source>Alt. res. no.</source>
        <translation>Alt. rez. no.</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Otel</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Hiçbiri</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Vadesi gelen</translation>
    </message>
    <message>
        <source>Show folio note</source>
        <translation>Folyo notunu göster</translation>
    </message>
    <message>
        <source>List deposit</source>
        <translation>Ödemeleri listele</translation>
    </message>
    <message>
        <source>List the deposit that has been made on account receivable</source>
        <translation>Alacaklara yapılan ödemeleri listele</translation>
    </message>
    <message>
        <source>Incl. debt collect</source>
        <translation>Takip dahil</translation>
    </message>
    <message>
        <source>Include debt collections</source>
        <translation>İcra takibindekileri dahil et</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Şu tarihe kadar</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Selected to date </source>
        <translation>Seçilen bitiş tarihi </translation>
    </message>
    <message>
        <source>Selected from date </source>
        <translation>Seçilen başlangıç tarihi </translation>
    </message>
</context>
<context>
    <name>vendrix::TKitchenMX</name>
    <message>
        <source>Order id %d does not exist on Reservation %s</source>
        <translation>%d numaralı sipariş %s rezervasyonunda yok</translation>
    </message>
    <message>
        <source>Kitchen printer not setup / defined</source>
        <translation>Mutfak yazıcısı kurulmamış / tanımlanmamış</translation>
    </message>
    <message>
        <source>Order id %d content have no kitchen relation. Cause: undefined Ware kitchen relation.</source>
        <translation>%d numaralı siparişin mutfak ilişkisi yok. Neden: ürünün mutfak ilişkisi tanımlanmamış.</translation>
    </message>
    <message>
        <source>The online order&apos;s items are not available here</source>
        <translation>Çevrimiçi siparişin ürünleri burada kullanılamıyor</translation>
    </message>
    <message>
        <source>Kitchen printer setup for service not accessible on host. Look in Logs for further info</source>
        <translation>Hizmet için mutfak yazıcısı ayarına sunucuda erişilemiyor. Ayrıntılar için günlüklere bakın</translation>
    </message>
    <message>
        <source>No kitchen printer is set up: the order was not sent to the kitchen.</source>
        <translation>Kurulu mutfak yazıcısı yok: sipariş mutfağa gönderilmedi.</translation>
    </message>
</context>
<context>
    <name>vendrix::TKitchenOrderLayout</name>
    <message>
        <source>Table %1/%2</source>
        <translation>Masa %1/%2</translation>
    </message>
    <message>
        <source>Room %1</source>
        <translation>Oda %1</translation>
    </message>
    <message>
        <source>Order %1</source>
        <translation>Sipariş %1</translation>
    </message>
    <message>
        <source>Waiter: %1</source>
        <translation>Garson: %1</translation>
    </message>
    <message>
        <source>Call: %1</source>
        <translation>Çağrı: %1</translation>
    </message>
    <message>
        <source>Table no. %1</source>
        <translation>Masa no. %1</translation>
    </message>
</context>
<context>
    <name>vendrix::TReceiptICX</name>
    <message>
        <source>The kitchen printer &apos;%s&apos; did not print the order. Its lines are sent again with the next order.</source>
        <translation>&apos;%s&apos; mutfak yazıcısı siparişi yazdırmadı. Satırları bir sonraki siparişle yeniden gönderilir.</translation>
    </message>
</context>
<context>
    <name>vendrix::TKitchenForm</name>
    <message>
        <source>Kitchen content</source>
        <translation>Mutfak içeriği</translation>
    </message>
    <message>
        <source>Kitchen content from folio %1</source>
        <translation>%1 numaralı foliodan mutfak içeriği</translation>
    </message>
    <message>
        <source>Drag to resize in vertical directions</source>
        <translation>Dikey yönde boyutlandırmak için sürükleyin</translation>
    </message>
    <message>
        <source>Common Note</source>
        <translation>Ortak not</translation>
    </message>
    <message>
        <source>A Common note is requried if no Table, Room or Hall is specified.</source>
        <translation>Masa, oda veya salon belirtilmemişse ortak not gereklidir.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Delete Note</source>
        <translation>Notu sil</translation>
    </message>
    <message>
        <source>Del Ln Note</source>
        <translation>Satır notunu sil</translation>
    </message>
    <message>
        <source>Keybrd</source>
        <translation>Klavye</translation>
    </message>
    <message>
        <source>Ware</source>
        <translation>Ürün</translation>
    </message>
    <message>
        <source>Pcs</source>
        <translation>Adet</translation>
    </message>
    <message>
        <source>Kitchen Note</source>
        <translation>Mutfak notu</translation>
    </message>
    <message>
        <source>No ware selected!</source>
        <translation>Ürün seçilmedi!</translation>
    </message>
    <message>
        <source>Kitchen printers</source>
        <translation>Mutfak yazıcıları</translation>
    </message>
</context>
<context>
    <name>vendrix::TTableRows</name>
    <message>
        <source>St.</source>
        <translation>Dr.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Arr.date</source>
        <translation>Var.tarihi</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Dep.date</source>
        <translation>Ayr.tarihi</translation>
    </message>
    <message>
        <source>Ad.</source>
        <translation>Yet.</translation>
    </message>
    <message>
        <source>C1</source>
        <translation>Ç1</translation>
    </message>
    <message>
        <source>c2</source>
        <translation>ç2</translation>
    </message>
    <message>
        <source>Sm.</source>
        <translation>Sig.</translation>
    </message>
    <message>
        <source>You cannot book in the past!<byte value="xd"/><byte value="xd"/>Date reset to today!</source>
        <translation>Geçmişe rezervasyon yapamazsınız!<byte value="xd"/><byte value="xd"/>Tarih bugüne ayarlandı!</translation>
    </message>
    <message>
        <source>Line is not filled correctly!<byte value="xd"/><byte value="xd"/>Either fill it correctly or delete it!</source>
        <translation>Satır doğru doldurulmadı!<byte value="xd"/><byte value="xd"/>Doğru doldurun ya da silin!</translation>
    </message>
    <message>
        <source>You can not delete the table line because of its status!</source>
        <translation>Masa satırı durumu nedeniyle silinemez!</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>E</translation>
    </message>
    <message>
        <source>N</source>
        <translation>H</translation>
    </message>
</context>
<context>
    <name>vendrix::TTableBookXX</name>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Reservation %0:s is locked by another user!</source>
        <translation>%0:s rezervasyonu başka bir kullanıcı tarafından kilitli!</translation>
    </message>
    <message>
        <source>You already have Reservation %0:s open elsewhere and you are %1:s!</source>
        <translation>%0:s rezervasyonu zaten başka bir yerde açık ve %1:s işlemindesiniz!</translation>
    </message>
    <message>
        <source>Reservation %0:s is locked by user: %1:s who is %2:s!</source>
        <translation>%0:s rezervasyonu %1:s kullanıcısı tarafından kilitli, %2:s işleminde!</translation>
    </message>
    <message>
        <source>Create %s reservation [%s] - Created by </source>
        <translation>%s rezervasyonu oluştur [%s] - Oluşturan </translation>
    </message>
    <message>
        <source>Reservation [</source>
        <translation>Rezervasyon [</translation>
    </message>
    <message>
        <source>Change %s reservation [%s] - Created by </source>
        <translation>%s rezervasyonunu değiştir [%s] - Oluşturan </translation>
    </message>
    <message>
        <source>Error: GuestAddress not found in dataset</source>
        <translation>Hata: Misafir adresi bulunamadı</translation>
    </message>
    <message>
        <source>Table (%0:s) is not available on destination day!</source>
        <translation>Masa (%0:s) seçilen günde müsait değil!</translation>
    </message>
    <message>
        <source>Please enter a lastname</source>
        <translation>Lütfen bir soyadı girin</translation>
    </message>
    <message>
        <source>Please enter a phone number</source>
        <translation>Lütfen bir telefon numarası girin</translation>
    </message>
    <message>
        <source>A Segment has not been selected!</source>
        <translation>Bir segment seçilmedi!</translation>
    </message>
    <message>
        <source>A Pointofsale has not been selected!</source>
        <translation>Bir satış noktası seçilmedi!</translation>
    </message>
    <message>
        <source>A GuestType has not been selected!</source>
        <translation>Bir misafir türü seçilmedi!</translation>
    </message>
    <message>
        <source>A Purposecode has not been selected!</source>
        <translation>Bir amaç kodu seçilmedi!</translation>
    </message>
    <message>
        <source>Please enter valid arrival/departure time</source>
        <translation>Lütfen geçerli bir varış/ayrılış saati girin</translation>
    </message>
    <message>
        <source>The booking was saved but not checked in:</source>
        <translation>Rezervasyon kaydedildi ancak giriş yapılmadı:</translation>
    </message>
    <message>
        <source>Current user have restricted access rights to perform chosen function</source>
        <translation>Geçerli kullanıcının seçilen işlev için erişim hakları kısıtlı</translation>
    </message>
    <message>
        <source>A Hall which blocks all tables is booked</source>
        <translation>Tüm masaları engelleyen bir salon rezerve edildi</translation>
    </message>
    <message>
        <source>Pax number of %1 exceeds max. of %2</source>
        <translation>Kişi sayısı %1, en fazla %2 sınırını aşıyor</translation>
    </message>
    <message>
        <source>There is Arrangements on this reservation, these will NOT be moved !!<byte value="xd"/>
Arrangement must be moved manually</source>
        <translation>Bu rezervasyonda aranjmanlar var, bunlar TAŞINMAYACAK !!<byte value="xd"/>
Aranjmanlar elle taşınmalıdır</translation>
    </message>
    <message>
        <source>No project</source>
        <translation>Proje yok</translation>
    </message>
    <message>
        <source>  Page %1:</source>
        <translation>  Sayfa %1:</translation>
    </message>
</context>
<context>
    <name>vendrix::TNewTableBookForm</name>
    <message>
        <source>Table booking</source>
        <translation>Masa rezervasyonu</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Müşteri</translation>
    </message>
    <message>
        <source>Search for customer</source>
        <translation>Müşteri ara</translation>
    </message>
    <message>
        <source>Edit Customer</source>
        <translation>Müşteriyi düzenle</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Soyadı:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Adı:</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>Mobile:</source>
        <translation>Cep:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-posta:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tür:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Durum:</translation>
    </message>
    <message>
        <source>Segment:</source>
        <translation>Pazar segmenti:</translation>
    </message>
    <message>
        <source>Point of sale:</source>
        <translation>Satış noktası:</translation>
    </message>
    <message>
        <source>Guest type:</source>
        <translation>Misafir türü:</translation>
    </message>
    <message>
        <source>Purpose:</source>
        <translation>Amaç:</translation>
    </message>
    <message>
        <source>Payment:</source>
        <translation>Ödeme:</translation>
    </message>
    <message>
        <source>Hotel:</source>
        <translation>Otel:</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Masalar</translation>
    </message>
    <message>
        <source>Arr.</source>
        <translation>Düz.</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kişiler</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notlar</translation>
    </message>
    <message>
        <source>Insert Line</source>
        <translation>Satır ekle</translation>
    </message>
    <message>
        <source>Delete Line</source>
        <translation>Satırı sil</translation>
    </message>
    <message>
        <source>Check in</source>
        <translation>Giriş yap</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal</translation>
    </message>
    <message>
        <source>The table picker is not installed.</source>
        <translation>Masa seçici yüklü değil.</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete this line?</source>
        <translation>Bu satırı silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>The reservation has more than one customer... </source>
        <translation>Rezervasyonda birden fazla müşteri var... </translation>
    </message>
    <message>
        <source>Choose customer</source>
        <translation>Müşteri seçin</translation>
    </message>
    <message>
        <source>Project:</source>
        <translation>Proje:</translation>
    </message>
    <message>
        <source>Pcs.</source>
        <translation>Adet</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Gr.</source>
        <translation>Grp.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>İçerik</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Fiyat</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Toplam</translation>
    </message>
    <message>
        <source>Ex.</source>
        <translation>Tes.</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Not</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Kullanıcı</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Show notes</source>
        <translation>Notları göster</translation>
    </message>
    <message>
        <source>Forstør side %1</source>
        <translation>Sayfa %1 büyüt</translation>
    </message>
    <message>
        <source>Dep</source>
        <translation>Çık</translation>
    </message>
    <message>
        <source>Pcs</source>
        <translation>Adet</translation>
    </message>
    <message>
        <source>Grp</source>
        <translation>Grp</translation>
    </message>
    <message>
        <source>Ex</source>
        <translation>Çk</translation>
    </message>
    <message>
        <source>Deps</source>
        <translation>Blm</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Yer</translation>
    </message>
    <message>
        <source>P.I</source>
        <translation>P.K</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>New line</source>
        <translation>Yeni satır</translation>
    </message>
    <message>
        <source>Delete line</source>
        <translation>Satırı sil</translation>
    </message>
</context>
<context>
    <name>vendrix::TMultiPurposeXX</name>
    <message>
        <source>Confirmed</source>
        <translation>Onaylı</translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation>Geçici</translation>
    </message>
    <message>
        <source>Guaranteed</source>
        <translation>Garantili</translation>
    </message>
    <message>
        <source>Waitinglist</source>
        <translation>Bekleme listesi</translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation>Belirsiz</translation>
    </message>
    <message>
        <source>Inhouse</source>
        <translation>Otelde</translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation>Ayrıldı</translation>
    </message>
    <message>
        <source>X-Cancelled</source>
        <translation>X-İptal edildi</translation>
    </message>
    <message>
        <source>Noshow</source>
        <translation>Gelmedi</translation>
    </message>
    <message>
        <source>No status</source>
        <translation>Durum yok</translation>
    </message>
    <message>
        <source>Not assigned</source>
        <translation>Atanmadı</translation>
    </message>
    <message>
        <source>Arrivals plan</source>
        <translation>Varış planı</translation>
    </message>
    <message>
        <source>Arrival data...</source>
        <translation>Varış verileri...</translation>
    </message>
    <message>
        <source>Inhouse plan</source>
        <translation>Oteldekiler planı</translation>
    </message>
    <message>
        <source>Inhouse data...</source>
        <translation>Oteldekiler verileri...</translation>
    </message>
    <message>
        <source>Departures plan</source>
        <translation>Ayrılış planı</translation>
    </message>
    <message>
        <source>Departure data...</source>
        <translation>Ayrılış verileri...</translation>
    </message>
    <message>
        <source>Allocation</source>
        <translation>Oda atama</translation>
    </message>
    <message>
        <source>Welcome plan</source>
        <translation>Karşılama planı</translation>
    </message>
    <message>
        <source>Goodbye plan</source>
        <translation>Uğurlama planı</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruplar</translation>
    </message>
    <message>
        <source>Unhandled arrival plan</source>
        <translation>İşlenmemiş varışlar planı</translation>
    </message>
    <message>
        <source>&quot;Out of house&quot; status takes several minutes to load!

Are you sure you wish to include it?</source>
        <translation>&quot;Ayrıldı&quot; durumunun yüklenmesi birkaç dakika sürer!

Eklemek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>for all hotels. </source>
        <translation>tüm oteller için. </translation>
    </message>
    <message>
        <source>for %1. </source>
        <translation>%1 için. </translation>
    </message>
    <message>
        <source>| Period: %1 to %2</source>
        <translation>| Dönem: %1 - %2</translation>
    </message>
    <message>
        <source>| Date: %1</source>
        <translation>| Tarih: %1</translation>
    </message>
    <message>
        <source> | Time spent: %1</source>
        <translation> | Geçen süre: %1</translation>
    </message>
    <message>
        <source> | Updated: %1%2</source>
        <translation> | Güncellendi: %1%2</translation>
    </message>
    <message>
        <source>Reservation is locked by another user! Please try again later.</source>
        <translation>Rezervasyon başka bir kullanıcı tarafından kilitlendi! Lütfen daha sonra tekrar deneyin.</translation>
    </message>
    <message>
        <source>Unknown error occured! Key status cannot be altered!</source>
        <translation>Bilinmeyen bir hata oluştu! Anahtar durumu değiştirilemez!</translation>
    </message>
</context>
<context>
    <name>vendrix::TformMultiPurposeNew</name>
    <message>
        <source>St.</source>
        <translation>Dr.</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Oda</translation>
    </message>
    <message>
        <source>Lastname/Arr.name</source>
        <translation>Soyadı/Etk.adı</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Adı</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Şirket</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>İlgili kişi</translation>
    </message>
    <message>
        <source>Agency</source>
        <translation>Acente</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Temsilci</translation>
    </message>
    <message>
        <source>Ref.No</source>
        <translation>Ref.Nu</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Anahtar</translation>
    </message>
    <message>
        <source>N.</source>
        <translation>Nt.</translation>
    </message>
    <message>
        <source>Arr.Date</source>
        <translation>Varış tr.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Dep.Date</source>
        <translation>Ayr. tr.</translation>
    </message>
    <message>
        <source>Nights</source>
        <translation>Gece</translation>
    </message>
    <message>
        <source>Ad.</source>
        <translation>Yet.</translation>
    </message>
    <message>
        <source>C1</source>
        <translation>Ç1</translation>
    </message>
    <message>
        <source>C2</source>
        <translation>Ç2</translation>
    </message>
    <message>
        <source>Pcs</source>
        <translation>Adet</translation>
    </message>
    <message>
        <source>AType</source>
        <translation>AT</translation>
    </message>
    <message>
        <source>BType</source>
        <translation>RT</translation>
    </message>
    <message>
        <source>CS</source>
        <translation>TD</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Ürün</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Fiyat</translation>
    </message>
    <message>
        <source>Folio bal.</source>
        <translation>Folyo bak.</translation>
    </message>
    <message>
        <source>Depos.diff.</source>
        <translation>Dep.fark</translation>
    </message>
    <message>
        <source>Depos.diff.Sub.</source>
        <translation>Dep.fark alt</translation>
    </message>
    <message>
        <source>Credit Max</source>
        <translation>Azami kredi</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Ödeme</translation>
    </message>
    <message>
        <source>Split bill</source>
        <translation>Bölünmüş hesap</translation>
    </message>
    <message>
        <source>Res. type</source>
        <translation>Rez. türü</translation>
    </message>
    <message>
        <source>Res. code</source>
        <translation>Rez. kodu</translation>
    </message>
    <message>
        <source>Alt.res.no.</source>
        <translation>Alt.rez.no.</translation>
    </message>
    <message>
        <source>Allotment</source>
        <translation>Kontenjan</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Pazar segm.</translation>
    </message>
    <message>
        <source>Point of sale</source>
        <translation>Satış noktası</translation>
    </message>
    <message>
        <source>Guest type</source>
        <translation>Misafir türü</translation>
    </message>
    <message>
        <source>Purpose</source>
        <translation>Amaç</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Proje</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Cinsiyet</translation>
    </message>
    <message>
        <source>Serial no.</source>
        <translation>Seri no.</translation>
    </message>
    <message>
        <source>Grp/Arr.name</source>
        <translation>Grp/Etk.adı</translation>
    </message>
    <message>
        <source>Mail address</source>
        <translation>E-posta adresi</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Cep</translation>
    </message>
    <message>
        <source>Smoker</source>
        <translation>Sigara</translation>
    </message>
    <message>
        <source>Cty</source>
        <translation>Ülke</translation>
    </message>
    <message>
        <source>Pin code</source>
        <translation>PIN kodu</translation>
    </message>
    <message>
        <source>Hotel short name</source>
        <translation>Otel kısa adı</translation>
    </message>
    <message>
        <source>Last stay</source>
        <translation>Son konaklama</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Oluşturuldu</translation>
    </message>
    <message>
        <source>Created by</source>
        <translation>Oluşturan</translation>
    </message>
    <message>
        <source>Room name</source>
        <translation>Oda adı</translation>
    </message>
    <message>
        <source>Room desc.</source>
        <translation>Oda açık.</translation>
    </message>
    <message>
        <source>B</source>
        <translation>K</translation>
    </message>
    <message>
        <source>L</source>
        <translation>Ö</translation>
    </message>
    <message>
        <source>D</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Bonus Card</source>
        <translation>Bonus kartı</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>Kurs</translation>
    </message>
    <message>
        <source>Course arr. name</source>
        <translation>Kurs etk. adı</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Not</translation>
    </message>
    <message>
        <source>Edit &amp;note</source>
        <translation>&amp;Notu düzenle</translation>
    </message>
    <message>
        <source>C&amp;ustomize columns</source>
        <translation>&amp;Sütunları özelleştir</translation>
    </message>
    <message>
        <source>Full &amp;Expand/Collapse</source>
        <translation>Tümünü &amp;aç/kapat</translation>
    </message>
    <message>
        <source>Reservation statuses</source>
        <translation>Rezervasyon durumları</translation>
    </message>
    <message>
        <source>St.:</source>
        <translation>Dr.:</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Show notes</source>
        <translation>Notları göster</translation>
    </message>
    <message>
        <source>Note 1</source>
        <translation>Not 1</translation>
    </message>
    <message>
        <source>Note 2</source>
        <translation>Not 2</translation>
    </message>
    <message>
        <source>Note 3</source>
        <translation>Not 3</translation>
    </message>
    <message>
        <source>All notes</source>
        <translation>Tüm notlar</translation>
    </message>
    <message>
        <source>No notes</source>
        <translation>Not yok</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Kadar</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Show departures</source>
        <translation>Ayrılışları göster</translation>
    </message>
    <message>
        <source>Upd. total</source>
        <translation>Topl. güncelle</translation>
    </message>
    <message>
        <source>&amp;Mark all</source>
        <translation>&amp;Tümünü işaretle</translation>
    </message>
    <message>
        <source>Un&amp;mark all</source>
        <translation>İşa&amp;retleri kaldır</translation>
    </message>
    <message>
        <source>Out Room</source>
        <translation>Odadan çıkar</translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation>Belirsiz</translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation>Geçici</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Onaylı</translation>
    </message>
    <message>
        <source>Guaranteed</source>
        <translation>Garantili</translation>
    </message>
    <message>
        <source>In-house</source>
        <translation>Otelde</translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation>Ayrıldı</translation>
    </message>
    <message>
        <source>Waiting list</source>
        <translation>Bekleme listesi</translation>
    </message>
    <message>
        <source>No show</source>
        <translation>Gelmedi</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>İptal edildi</translation>
    </message>
    <message>
        <source>Single res.</source>
        <translation>Tekli rez.</translation>
    </message>
    <message>
        <source>Linked res.</source>
        <translation>Bağlı rez.</translation>
    </message>
    <message>
        <source>Show only missing Departures</source>
        <translation>Yalnızca eksik ayrılışları göster</translation>
    </message>
    <message>
        <source>Rows: %1</source>
        <translation>Satır: %1</translation>
    </message>
    <message>
        <source>All hotels</source>
        <translation>Tüm oteller</translation>
    </message>
    <message>
        <source>Reservation [%1] - Note</source>
        <translation>Rezervasyon [%1] - Not</translation>
    </message>
    <message>
        <source>Passport no.</source>
        <translation>Pasaport no.</translation>
    </message>
    <message>
        <source>&amp;Group by this column</source>
        <translation>Bu sütuna göre &amp;grupla</translation>
    </message>
</context>
<context>
    <name>vendrix::TformMultiPurposeVendrix</name>
    <message>
        <source>Open Reservation</source>
        <translation>Rezervasyonu aç</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Odalar</translation>
    </message>
    <message>
        <source>Total=0</source>
        <translation>Toplam=0</translation>
    </message>
</context>
<context>
    <name>vendrix::TResStatusFilterSelectForm</name>
    <message>
        <source>Filter Orderbook</source>
        <translation>Sipariş defterini filtrele</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Reservation status</source>
        <translation>Rezervasyon durumu</translation>
    </message>
    <message>
        <source>No status</source>
        <translation>Durum yok</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Onaylı</translation>
    </message>
    <message>
        <source>Provisional</source>
        <translation>Geçici</translation>
    </message>
    <message>
        <source>Guaranteed</source>
        <translation>Garantili</translation>
    </message>
    <message>
        <source>Waitinglist</source>
        <translation>Bekleme listesi</translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation>Belirsiz</translation>
    </message>
    <message>
        <source>Inhouse</source>
        <translation>Otelde</translation>
    </message>
    <message>
        <source>Out of house</source>
        <translation>Ayrıldı</translation>
    </message>
    <message>
        <source>X-Cancelled</source>
        <translation>X-İptal edildi</translation>
    </message>
    <message>
        <source>Noshow</source>
        <translation>Gelmedi</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Çeşitli</translation>
    </message>
    <message>
        <source>Corrections</source>
        <translation>Düzeltmeler</translation>
    </message>
    <message>
        <source>Disabled segments</source>
        <translation>Devre dışı segmentler</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Tümü</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Hiçbiri</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Varsayılan</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
</context>
<context>
    <name>vendrix::TDebtorAccounting</name>
    <message>
        <source>Payment is required</source>
        <translation>Ödeme gerekli</translation>
    </message>
    <message>
        <source>Bill</source>
        <translation>Fiş</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Fatura</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referans</translation>
    </message>
    <message>
        <source>Debt Collection</source>
        <translation>Tahsilat takibi</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Customer no.</source>
        <translation>Müşteri no.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Vade tarihi</translation>
    </message>
    <message>
        <source>Folio</source>
        <translation>Folyo</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Not</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Otel</translation>
    </message>
    <message>
        <source>I. Amount</source>
        <translation>F. tutarı</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Ödenen</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Bakiye</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Tutar</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Ödeme</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Kullanıcı</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notlar:</translation>
    </message>
    <message>
        <source>Save the payments typed before the list is read again?</source>
        <translation>Liste yeniden okunmadan önce girilen ödemeler kaydedilsin mi?</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Hatırlatma</translation>
    </message>
    <message>
        <source>Account Receivable</source>
        <translation>Alacak hesapları</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Vadesi gelen</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Tarihe kadar</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Include debt collections</source>
        <translation>Tahsilat takibindekileri dahil et</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>Faturalar</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Ödemeler</translation>
    </message>
</context>
<context>
    <name>vendrix::TAutoDepositImport</name>
    <message>
        <source>Find file to autocharge deposit</source>
        <translation>Otomatik depozito ödemesi için dosya bul</translation>
    </message>
    <message>
        <source>The file: %1 does not exists.</source>
        <translation>Dosya: %1 mevcut değil.</translation>
    </message>
    <message>
        <source>Autodeposit was run today - Rerun?</source>
        <translation>Otomatik depozito bugün çalıştırıldı - Yeniden çalıştırılsın mı?</translation>
    </message>
    <message>
        <source>The file: %1 is empty.</source>
        <translation>Dosya: %1 boş.</translation>
    </message>
    <message>
        <source>The file: %1 was imported on %2.</source>
        <translation>Dosya: %1, %2 tarihinde içe aktarıldı.</translation>
    </message>
    <message>
        <source>Line %1 skipped: %2</source>
        <translation>%1. satır atlandı: %2</translation>
    </message>
    <message>
        <source>the line is too short</source>
        <translation>satır çok kısa</translation>
    </message>
    <message>
        <source>the amount is no number</source>
        <translation>tutar bir sayı değil</translation>
    </message>
    <message>
        <source>the reservation number is no number</source>
        <translation>rezervasyon numarası bir sayı değil</translation>
    </message>
    <message>
        <source>Autocharge deposit</source>
        <translation>Otomatik depozito</translation>
    </message>
    <message>
        <source>Could not find %1 reservation(s) - See logfile for details (%2).</source>
        <translation>%1 rezervasyon bulunamadı - Ayrıntılar için günlük dosyasına bakın (%2).</translation>
    </message>
    <message>
        <source>The rest are charged successfully</source>
        <translation>Geri kalanlar başarıyla işlendi</translation>
    </message>
    <message>
        <source>Deposit autocharge has completed successfully</source>
        <translation>Otomatik depozito işlemi başarıyla tamamlandı</translation>
    </message>
    <message>
        <source>Error in deposit charge: </source>
        <translation>Depozito işleminde hata: </translation>
    </message>
    <message>
        <source>Close Vendrix and try again</source>
        <translation>Vendrix&apos;i kapatıp yeniden deneyin</translation>
    </message>
    <message>
        <source>Error in charge on %1-reservation: %2 / %3</source>
        <translation>%1 rezervasyonunda işlem hatası: %2 / %3</translation>
    </message>
    <message>
        <source>Charge deposit for res. %1 / %2</source>
        <translation>Rez. %1 / %2 için depozito işleniyor</translation>
    </message>
    <message>
        <source>The file: %1 could not be renamed.</source>
        <translation>Dosya: %1 yeniden adlandırılamadı.</translation>
    </message>
</context>
<context>
    <name>vendrix::TformProductOnlinePriority</name>
    <message>
        <source>Product Online Priority</source>
        <translation>Ürün çevrimiçi önceliği</translation>
    </message>
    <message>
        <source>Default priority</source>
        <translation>Varsayılan öncelik</translation>
    </message>
    <message>
        <source>High priority</source>
        <translation>Yüksek öncelik</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numara</translation>
    </message>
    <message>
        <source>Move to high priority</source>
        <translation>Yüksek önceliğe taşı</translation>
    </message>
    <message>
        <source>Move to default priority</source>
        <translation>Varsayılan önceliğe taşı</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Yukarı taşı</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Aşağı taşı</translation>
    </message>
    <message>
        <source>S&amp;ave/Close</source>
        <translation>&amp;Kaydet/Kapat</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
</context>
<context>
    <name>vendrix::TFollowUpBoxDBX</name>
    <message>
        <source>Task already open by another user</source>
        <translation>Görev başka bir kullanıcı tarafından zaten açık</translation>
    </message>
    <message>
        <source>You have not entered any text, countinue with editing?</source>
        <translation>Herhangi bir metin girmediniz, düzenlemeye devam edilsin mi?</translation>
    </message>
    <message>
        <source>If you press &quot;No&quot; the task will not be created</source>
        <translation>&quot;Hayır&quot;a basarsanız görev oluşturulmaz</translation>
    </message>
    <message>
        <source>Task not assigned to any users</source>
        <translation>Görev hiçbir kullanıcıya atanmadı</translation>
    </message>
    <message>
        <source>Can not create deposit without reservation!</source>
        <translation>Rezervasyon olmadan depozito oluşturulamaz!</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Görev</translation>
    </message>
    <message>
        <source>Select Photo</source>
        <translation>Fotoğraf seç</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Hiçbiri</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Öncelik</translation>
    </message>
    <message>
        <source>Guestname</source>
        <translation>Misafir adı</translation>
    </message>
    <message>
        <source>Companyname</source>
        <translation>Şirket adı</translation>
    </message>
    <message>
        <source>Agencyname</source>
        <translation>Acente adı</translation>
    </message>
    <message>
        <source>Agentname</source>
        <translation>Temsilci adı</translation>
    </message>
    <message>
        <source>Reference number:</source>
        <translation>Referans numarası:</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Depozito</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Kullanıcılar</translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>Departmanlar</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruplar</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Sapma</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Oda</translation>
    </message>
    <message>
        <source>  Notes:</source>
        <translation>  Notlar:</translation>
    </message>
    <message>
        <source>Add timestamp</source>
        <translation>Zaman damgası ekle</translation>
    </message>
    <message>
        <source>Add name</source>
        <translation>Ad ekle</translation>
    </message>
    <message>
        <source>Cat.</source>
        <translation>Kat.</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>Büyüt</translation>
    </message>
    <message>
        <source>Show Photo</source>
        <translation>Fotoğrafı göster</translation>
    </message>
    <message>
        <source>Add Photo</source>
        <translation>Fotoğraf ekle</translation>
    </message>
    <message>
        <source>Delete Photo</source>
        <translation>Fotoğrafı sil</translation>
    </message>
    <message>
        <source>Open reservation</source>
        <translation>Rezervasyonu aç</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Tamamlandı</translation>
    </message>
    <message>
        <source>Save/Close</source>
        <translation>Kaydet/Kapat</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>Do you want to replace existing Photo?</source>
        <translation>Mevcut fotoğrafı değiştirmek istiyor musunuz?</translation>
    </message>
    <message>
        <source> Task</source>
        <translation> Görev</translation>
    </message>
    <message>
        <source> New task</source>
        <translation> Yeni görev</translation>
    </message>
    <message>
        <source> Task, Hotel : </source>
        <translation> Görev, otel : </translation>
    </message>
    <message>
        <source>, Hotel : </source>
        <translation>, otel : </translation>
    </message>
    <message>
        <source>Multi change Todo&apos;s</source>
        <translation>Çoklu görev değişikliği</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>TAMAM</translation>
    </message>
    <message>
        <source>TO-DO</source>
        <translation>YAPILACAK</translation>
    </message>
    <message>
        <source>Task - </source>
        <translation>Görev - </translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
</context>
<context>
    <name>vendrix::TFrmImageView</name>
    <message>
        <source>Photo</source>
        <translation>Fotoğraf</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Resim aç</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Add Photo</source>
        <translation>Fotoğraf ekle</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Remove Photo</source>
        <translation>Fotoğrafı kaldır</translation>
    </message>
    <message>
        <source>Save/Close</source>
        <translation>Kaydet/Kapat</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>Do you want to replace existing Picture?</source>
        <translation>Mevcut resmi değiştirmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>No photo</source>
        <translation>Fotoğraf yok</translation>
    </message>
</context>
<context>
    <name>vendrix::TMultiPurposeKL</name>
    <message>
        <source>&amp;Todo</source>
        <translation>&amp;Yapılacaklar</translation>
    </message>
    <message>
        <source>&amp;Allocate</source>
        <translation>&amp;Ata</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Değiştir</translation>
    </message>
    <message>
        <source>Check-&amp;In</source>
        <translation>Giriş &amp;yap</translation>
    </message>
    <message>
        <source>Check-&amp;Out</source>
        <translation>Çı&amp;kış yap</translation>
    </message>
    <message>
        <source>C&amp;ancel/Rebook</source>
        <translation>İ&amp;ptal/yeniden rezerve</translation>
    </message>
    <message>
        <source>&amp;Remove allocation</source>
        <translation>Atamayı &amp;kaldır</translation>
    </message>
    <message>
        <source>Edit &amp;note</source>
        <translation>&amp;Notu düzenle</translation>
    </message>
    <message>
        <source>C&amp;ustomize columns</source>
        <translation>&amp;Sütunları özelleştir</translation>
    </message>
    <message>
        <source>Full &amp;Expand/Collapse</source>
        <translation>Tümünü &amp;aç/kapat</translation>
    </message>
    <message>
        <source>Filterin&amp;g</source>
        <translation>Filtrele&amp;me</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Mektup</translation>
    </message>
    <message>
        <source>Send new pin code</source>
        <translation>Yeni PIN kodu gönder</translation>
    </message>
    <message>
        <source>&amp;Make new key</source>
        <translation>Yeni anahtar &amp;oluştur</translation>
    </message>
    <message>
        <source>Copy of current key</source>
        <translation>Mevcut anahtarın kopyası</translation>
    </message>
    <message>
        <source>Remove Key</source>
        <translation>Anahtarı kaldır</translation>
    </message>
    <message>
        <source>Deactivate Key</source>
        <translation>Anahtarı devre dışı bırak</translation>
    </message>
    <message>
        <source>Activate Key</source>
        <translation>Anahtarı etkinleştir</translation>
    </message>
    <message>
        <source>Flush Roger Key queue</source>
        <translation>Roger anahtar kuyruğunu boşalt</translation>
    </message>
    <message>
        <source>List Key</source>
        <translation>Anahtarları listele</translation>
    </message>
    <message>
        <source>&amp;PayTV messages</source>
        <translation>&amp;PayTV mesajları</translation>
    </message>
    <message>
        <source>C&amp;hange mainres</source>
        <translation>Ana rezervasyonu &amp;değiştir</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>Kop&amp;yala</translation>
    </message>
    <message>
        <source>Open telephone</source>
        <translation>Telefonu aç</translation>
    </message>
    <message>
        <source>Close telephone</source>
        <translation>Telefonu kapat</translation>
    </message>
    <message>
        <source>Open PayTV</source>
        <translation>PayTV&apos;yi aç</translation>
    </message>
    <message>
        <source>Close PayTV</source>
        <translation>PayTV&apos;yi kapat</translation>
    </message>
    <message>
        <source>Open/Close</source>
        <translation>Aç/kapat</translation>
    </message>
    <message>
        <source>Undo CheckIn</source>
        <translation>Girişi geri al</translation>
    </message>
    <message>
        <source>Book Table</source>
        <translation>Masa ayırt</translation>
    </message>
    <message>
        <source>Manage card(s)</source>
        <translation>Kartları yönet</translation>
    </message>
    <message>
        <source>Rooms/price</source>
        <translation>Odalar/fiyat</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Odalar</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etiketler</translation>
    </message>
    <message>
        <source>Nametags</source>
        <translation>Yaka kartları</translation>
    </message>
    <message>
        <source>Registration card</source>
        <translation>Kayıt kartı</translation>
    </message>
    <message>
        <source>Open Reservation</source>
        <translation>Rezervasyonu aç</translation>
    </message>
    <message>
        <source>Open Internet access</source>
        <translation>İnternet erişimini aç</translation>
    </message>
    <message>
        <source>Modify Internet access</source>
        <translation>İnternet erişimini değiştir</translation>
    </message>
    <message>
        <source>Close Internet access</source>
        <translation>İnternet erişimini kapat</translation>
    </message>
    <message>
        <source>Check-In Camping card</source>
        <translation>Kamp kartı girişi</translation>
    </message>
    <message>
        <source>Set lock</source>
        <translation>Kilitle</translation>
    </message>
    <message>
        <source>Remove lock</source>
        <translation>Kilidi kaldır</translation>
    </message>
    <message>
        <source>Swipe card</source>
        <translation>Kart okut</translation>
    </message>
    <message>
        <source>Course Certificate</source>
        <translation>Kurs sertifikası</translation>
    </message>
    <message>
        <source>Filter on selected Ref.</source>
        <translation>Seçili ref. ile filtrele</translation>
    </message>
    <message>
        <source>Open registration card on tablet</source>
        <translation>Kayıt kartını tablette aç</translation>
    </message>
    <message>
        <source>Precharge</source>
        <translation>Ön tahsilat</translation>
    </message>
    <message>
        <source>Print tickets</source>
        <translation>Biletleri yazdır</translation>
    </message>
</context>
<context>
    <name>vendrix::TMultiPurposeBatch</name>
    <message>
        <source>Are you sure you wish out rooms for all selected reservations?</source>
        <translation>Seçili tüm rezervasyonların odalarını boşaltmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Out&apos;ing rooms...</source>
        <translation>Odalar boşaltılıyor...</translation>
    </message>
    <message>
        <source>Are you sure you wish to make new pin codes for all selected reservations?</source>
        <translation>Seçili tüm rezervasyonlar için yeni PIN kodları oluşturmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Creating new pin codes...</source>
        <translation>Yeni PIN kodları oluşturuluyor...</translation>
    </message>
    <message>
        <source>Are you sure you wish to make new keys for all selected reservations?</source>
        <translation>Seçili tüm rezervasyonlar için yeni anahtarlar oluşturmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Making new keys...</source>
        <translation>Yeni anahtarlar oluşturuluyor...</translation>
    </message>
    <message>
        <source>Are you sure you wish to make copies of keys for all selected reservation(s)?</source>
        <translation>Seçili tüm rezervasyonlar için anahtar kopyaları oluşturmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Making new copies of keys...</source>
        <translation>Yeni anahtar kopyaları oluşturuluyor...</translation>
    </message>
    <message>
        <source>Are you sure you wish to remove all key(s) for all selected reservation(s)?</source>
        <translation>Seçili tüm rezervasyonların tüm anahtarlarını kaldırmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Removing Key(s)</source>
        <translation>Anahtarlar kaldırılıyor</translation>
    </message>
    <message>
        <source>Are you sure you wish to deactivate all key(s) for all selected reservation(s)?</source>
        <translation>Seçili tüm rezervasyonların tüm anahtarlarını devre dışı bırakmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Deactivating Key(s)</source>
        <translation>Anahtarlar devre dışı bırakılıyor</translation>
    </message>
    <message>
        <source>Are you sure you wish to activate all key(s) for all selected reservation(s)?</source>
        <translation>Seçili tüm rezervasyonların tüm anahtarlarını etkinleştirmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Activating Key(s)</source>
        <translation>Anahtarlar etkinleştiriliyor</translation>
    </message>
    <message>
        <source>Are you sure you wish to send Pay-TV messeges to all selected reservations?</source>
        <translation>Seçili tüm rezervasyonlara Pay-TV mesajı göndermek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Sending Pay-TV messages...</source>
        <translation>Pay-TV mesajları gönderiliyor...</translation>
    </message>
    <message>
        <source>Are you sure you wish to make copies of all selected reservations?</source>
        <translation>Seçili tüm rezervasyonları kopyalamak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Copying reservations...</source>
        <translation>Rezervasyonlar kopyalanıyor...</translation>
    </message>
    <message>
        <source>Are you sure you wish to open telephones for all selected reservations?</source>
        <translation>Seçili tüm rezervasyonlar için telefonları açmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Opening telephones...</source>
        <translation>Telefonlar açılıyor...</translation>
    </message>
    <message>
        <source>Are you sure you wish to close telephones for all selected reservations?</source>
        <translation>Seçili tüm rezervasyonlar için telefonları kapatmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Closing telephones...</source>
        <translation>Telefonlar kapatılıyor...</translation>
    </message>
    <message>
        <source>Are you sure you wish to open PayTVs for all selected reservations?</source>
        <translation>Seçili tüm rezervasyonlar için PayTV&apos;leri açmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Opening PayTVs...</source>
        <translation>PayTV&apos;ler açılıyor...</translation>
    </message>
    <message>
        <source>Are you sure you wish to close PayTVs for all selected reservations?</source>
        <translation>Seçili tüm rezervasyonlar için PayTV&apos;leri kapatmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Closing PayTVs...</source>
        <translation>PayTV&apos;ler kapatılıyor...</translation>
    </message>
    <message>
        <source>Are you sure you wish show Advanced Interface dialog for all selected reservations?</source>
        <translation>Seçili tüm rezervasyonlar için gelişmiş arabirim penceresini göstermek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Showing Interface dialog...</source>
        <translation>Arabirim penceresi gösteriliyor...</translation>
    </message>
    <message>
        <source>Are you sure you wish precharge all selected reservations?</source>
        <translation>Seçili tüm rezervasyonlar için ön tahsilat yapmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Precharge...</source>
        <translation>Ön tahsilat...</translation>
    </message>
    <message>
        <source>Are you sure you wish to manage cards for all selected reservations?</source>
        <translation>Seçili tüm rezervasyonlar için kartları yönetmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Adding reservations...</source>
        <translation>Rezervasyonlar ekleniyor...</translation>
    </message>
    <message>
        <source>Are you sure you wish to manage swipe cards for all selected reservations?</source>
        <translation>Seçili tüm rezervasyonlar için okutmalı kartları yönetmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Onayla</translation>
    </message>
    <message>
        <source>Splash</source>
        <translation>Lütfen bekleyin</translation>
    </message>
    <message>
        <source>Set Lock for all selected items?</source>
        <translation>Seçili tüm öğeler kilitlensin mi?</translation>
    </message>
    <message>
        <source>Setting locks...</source>
        <translation>Kilitleniyor...</translation>
    </message>
    <message>
        <source>Remove Lock for all selected items?</source>
        <translation>Seçili tüm öğelerin kilidi kaldırılsın mı?</translation>
    </message>
    <message>
        <source>Removing locks...</source>
        <translation>Kilitler kaldırılıyor...</translation>
    </message>
    <message>
        <source>Print Course Certificate for all selected items?</source>
        <translation>Seçili tüm öğeler için kurs sertifikası yazdırılsın mı?</translation>
    </message>
    <message>
        <source>Printing Course Certificate...</source>
        <translation>Kurs sertifikası yazdırılıyor...</translation>
    </message>
    <message>
        <source>Are you sure you wish check out all selected reservations with total of zero?</source>
        <translation>Toplamı sıfır olan seçili tüm rezervasyonların çıkışını yapmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Check out rooms...</source>
        <translation>Odaların çıkışı yapılıyor...</translation>
    </message>
    <message>
        <source>Action not allowed! Please log on the owner hotel to proceed.</source>
        <translation>İşleme izin verilmiyor! Devam etmek için sahip otelde oturum açın.</translation>
    </message>
    <message>
        <source>Do you wish to copy the whole group [%1] (if it is a group) to the new referencenumber?</source>
        <translation>Tüm grubu [%1] (grup ise) yeni referans numarasına kopyalamak istiyor musunuz?</translation>
    </message>
    <message>
        <source>You have selected more than one reservation. Only select one to show list of key(s)</source>
        <translation>Birden fazla rezervasyon seçtiniz. Anahtar listesini görmek için yalnızca birini seçin</translation>
    </message>
    <message>
        <source>Are you sure you wish to flush Roger Key queue?</source>
        <translation>Roger anahtar kuyruğunu boşaltmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Error flush Roger Key queue. Please contact Roger for support or try again later</source>
        <translation>Roger anahtar kuyruğu boşaltılamadı. Destek için Roger ile iletişime geçin veya daha sonra tekrar deneyin</translation>
    </message>
    <message>
        <source>The following email-addresses are not valid and cannot be used</source>
        <translation>Aşağıdaki e-posta adresleri geçersizdir ve kullanılamaz</translation>
    </message>
</context>
<context>
    <name>vendrix::TMultiPurposeBalances</name>
    <message>
        <source>Updating total...</source>
        <translation>Toplam güncelleniyor...</translation>
    </message>
</context>
<context>
    <name>vendrix::TCardLinks</name>
    <message>
        <source>Guest</source>
        <translation>Misafir</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Şirket</translation>
    </message>
    <message>
        <source>Agency</source>
        <translation>Acente</translation>
    </message>
    <message>
        <source>Company Corp.</source>
        <translation>Şirketler grubu</translation>
    </message>
    <message>
        <source>Agency Corp.</source>
        <translation>Acente grubu</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Temsilci</translation>
    </message>
    <message>
        <source>Sales Channel</source>
        <translation>Satış kanalı</translation>
    </message>
    <message>
        <source>Contact Person</source>
        <translation>İlgili kişi</translation>
    </message>
    <message>
        <source>Uplink</source>
        <translation>Üst bağlantı</translation>
    </message>
    <message>
        <source>Downlink</source>
        <translation>Alt bağlantı</translation>
    </message>
    <message>
        <source>Family link</source>
        <translation>Aile bağlantısı</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Name/Firm</source>
        <translation>Ad/Firma</translation>
    </message>
    <message>
        <source>Customer type</source>
        <translation>Müşteri türü</translation>
    </message>
    <message>
        <source>Link type</source>
        <translation>Bağlantı türü</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Reception link</source>
        <translation>Resepsiyon bağlantısı</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Unvan</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Cep telefonu</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>E-posta</translation>
    </message>
    <message>
        <source>You can&apos;t edit a customer which is already open (Cyclic edit)</source>
        <translation>Zaten açık olan bir müşteriyi düzenleyemezsiniz (döngüsel düzenleme)</translation>
    </message>
    <message>
        <source>In order to create a link to a new customer, you´ll have to save this new customer<byte value="xd"/>
Do you wish to save the new customer now?</source>
        <translation>Yeni bir müşteriye bağlantı oluşturmak için önce bu yeni müşteriyi kaydetmelisiniz<byte value="xd"/>
Yeni müşteriyi şimdi kaydetmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>You are linking a %1 to a %2.<byte value="xd"/>
Do you wish to copy the address of the %2 to the %1?</source>
        <translation>Bir %1 kaydını bir %2 kaydına bağlıyorsunuz.<byte value="xd"/>
%2 adresini %1 kaydına kopyalamak istiyor musunuz?</translation>
    </message>
</context>
<context>
    <name>vendrix::TCardAgreements</name>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Yok&gt;</translation>
    </message>
    <message>
        <source>This is not a valid date<byte value="xd"/>
<byte value="xd"/>
Please enter a valid date or remove input</source>
        <translation>Bu geçerli bir tarih değil<byte value="xd"/>
<byte value="xd"/>
Lütfen geçerli bir tarih girin veya girişi silin</translation>
    </message>
    <message>
        <source>Has credit:</source>
        <translation>Kredisi var:</translation>
    </message>
    <message>
        <source>Max credit:</source>
        <translation>Azami kredi:</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Toplam</translation>
    </message>
    <message>
        <source>Total all segments</source>
        <translation>Tüm segmentler toplamı</translation>
    </message>
</context>
<context>
    <name>vendrix::TCardLinksPage</name>
    <message>
        <source>New link</source>
        <translation>Yeni bağlantı</translation>
    </message>
    <message>
        <source>Remove link</source>
        <translation>Bağlantıyı kaldır</translation>
    </message>
    <message>
        <source>Save changes made so far?</source>
        <translation>Şimdiye kadarki değişiklikler kaydedilsin mi?</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Profile All</source>
        <translation>Tümüne profil</translation>
    </message>
</context>
<context>
    <name>vendrix::TCardAgreementsPage</name>
    <message>
        <source>Yield:</source>
        <translation>Verim:</translation>
    </message>
    <message>
        <source>Payment months:</source>
        <translation>Ödeme ayları:</translation>
    </message>
    <message>
        <source>Payment days:</source>
        <translation>Ödeme günleri:</translation>
    </message>
    <message>
        <source>Split bill:</source>
        <translation>Bölünmüş fatura:</translation>
    </message>
    <message>
        <source>Payment type:</source>
        <translation>Ödeme türü:</translation>
    </message>
    <message>
        <source>Bonus payment:</source>
        <translation>Bonus ödemesi:</translation>
    </message>
    <message>
        <source>Ledger type:</source>
        <translation>Cari hesap türü:</translation>
    </message>
    <message>
        <source>Bill type:</source>
        <translation>Fatura türü:</translation>
    </message>
    <message>
        <source>Debtor account:</source>
        <translation>Borçlu hesap numarası:</translation>
    </message>
    <message>
        <source>Invoice Fee</source>
        <translation>Fatura ücreti</translation>
    </message>
    <message>
        <source>Allow 3rd party reservations</source>
        <translation>Üçüncü taraf rezervasyonlarına izin ver</translation>
    </message>
    <message>
        <source>Owner calculation incl. VAT</source>
        <translation>Sahip hesaplaması KDV dahil</translation>
    </message>
    <message>
        <source>Layout Bill/EHF:</source>
        <translation>Fatura/EHF düzeni:</translation>
    </message>
    <message>
        <source>Discount on all:</source>
        <translation>Tümünde indirim:</translation>
    </message>
    <message>
        <source>Discount on rooms:</source>
        <translation>Odalarda indirim:</translation>
    </message>
    <message>
        <source>Discount on meetings:</source>
        <translation>Toplantılarda indirim:</translation>
    </message>
    <message>
        <source>Discount on halls:</source>
        <translation>Salonlarda indirim:</translation>
    </message>
    <message>
        <source>Discount on phone:</source>
        <translation>Telefonda indirim:</translation>
    </message>
    <message>
        <source>Discount on PayTV:</source>
        <translation>PayTV&apos;de indirim:</translation>
    </message>
    <message>
        <source>Single:</source>
        <translation>Tek:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Grup:</translation>
    </message>
    <message>
        <source>Conference:</source>
        <translation>Konferans:</translation>
    </message>
    <message>
        <source>Walk-in:</source>
        <translation>Kapıdan:</translation>
    </message>
    <message>
        <source>Day meeting:</source>
        <translation>Günübirlik toplantı:</translation>
    </message>
    <message>
        <source>Internet:</source>
        <translation>İnternet:</translation>
    </message>
    <message>
        <source>Room products</source>
        <translation>Oda ürünleri</translation>
    </message>
    <message>
        <source>Next room products</source>
        <translation>Sonraki oda ürünleri</translation>
    </message>
    <message>
        <source>Dayproducts</source>
        <translation>Günlük ürünler</translation>
    </message>
    <message>
        <source>Next dayproducts</source>
        <translation>Sonraki günlük ürünler</translation>
    </message>
    <message>
        <source>Date change </source>
        <translation>Değişiklik tarihi </translation>
    </message>
    <message>
        <source>Bill:</source>
        <translation>Fatura:</translation>
    </message>
    <message>
        <source>Account:</source>
        <translation>Hesap:</translation>
    </message>
    <message>
        <source>Restaurant:</source>
        <translation>Restoran:</translation>
    </message>
    <message>
        <source>Netto:</source>
        <translation>Net:</translation>
    </message>
    <message>
        <source>Prov. on guest:</source>
        <translation>Misafirde komisyon:</translation>
    </message>
    <message>
        <source>Currency:</source>
        <translation>Para birimi:</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormCustomerLink</name>
    <message>
        <source>Link action</source>
        <translation>Bağlantı işlemi</translation>
    </message>
    <message>
        <source>Please choose a link action:</source>
        <translation>Lütfen bir bağlantı işlemi seçin:</translation>
    </message>
    <message>
        <source>Do not link at all</source>
        <translation>Hiç bağlama</translation>
    </message>
    <message>
        <source>Do link but do not copy address</source>
        <translation>Bağla ama adresi kopyalama</translation>
    </message>
    <message>
        <source>Do link and copy address</source>
        <translation>Bağla ve adresi kopyala</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source> to an </source>
        <translation> ile </translation>
    </message>
    <message>
        <source> to a </source>
        <translation> ile </translation>
    </message>
    <message>
        <source>Linking </source>
        <translation>Bağlanıyor: </translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmCustomerAllotments</name>
    <message>
        <source>Customer allotments</source>
        <translation>Müşteri kontenjanları</translation>
    </message>
    <message>
        <source>Customer allotments on %1</source>
        <translation>%1 üzerindeki müşteri kontenjanları</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Bitiş</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seç</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmConsents</name>
    <message>
        <source>Consent</source>
        <translation>Onay</translation>
    </message>
    <message>
        <source>Consented by</source>
        <translation>Onaylayan</translation>
    </message>
    <message>
        <source>Consents</source>
        <translation>Onaylar</translation>
    </message>
    <message>
        <source>Date of consent</source>
        <translation>Onay tarihi</translation>
    </message>
    <message>
        <source>Date of rejection</source>
        <translation>Ret tarihi</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Rejected by</source>
        <translation>Reddeden</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmEANs</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>Customer type</source>
        <translation>Müşteri türü</translation>
    </message>
    <message>
        <source>EAN account</source>
        <translation>EAN hesabı</translation>
    </message>
    <message>
        <source>EAN accounts</source>
        <translation>EAN hesapları</translation>
    </message>
    <message>
        <source>EAN type</source>
        <translation>EAN türü</translation>
    </message>
    <message>
        <source>EAN type description</source>
        <translation>EAN türü açıklaması</translation>
    </message>
    <message>
        <source>S&amp;ave/Close</source>
        <translation>K&amp;aydet/Kapat</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmMailAddresses</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>Mail address</source>
        <translation>E-posta adresi</translation>
    </message>
    <message>
        <source>Mail addresses</source>
        <translation>E-posta adresleri</translation>
    </message>
    <message>
        <source>S&amp;ave/Close</source>
        <translation>K&amp;aydet/Kapat</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmPreferences</name>
    <message>
        <source>100 - no preference</source>
        <translation>100 - tercih yok</translation>
    </message>
    <message>
        <source>101 - rather</source>
        <translation>101 - tercihen</translation>
    </message>
    <message>
        <source>102 - preferred</source>
        <translation>102 - tercih edilen</translation>
    </message>
    <message>
        <source>103 - first choice</source>
        <translation>103 - ilk tercih</translation>
    </message>
    <message>
        <source>97 - never</source>
        <translation>97 - asla</translation>
    </message>
    <message>
        <source>98 - not wanted</source>
        <translation>98 - istenmiyor</translation>
    </message>
    <message>
        <source>99 - rather not</source>
        <translation>99 - tercihen değil</translation>
    </message>
    <message>
        <source>Key code</source>
        <translation>Anahtar kodu</translation>
    </message>
    <message>
        <source>Preference type</source>
        <translation>Tercih türü</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Tercihler</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Öncelik</translation>
    </message>
    <message>
        <source>Room Types</source>
        <translation>Oda türleri</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Odalar</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Değerler</translation>
    </message>
    <message>
        <source>Ware group</source>
        <translation>Ürün grubu</translation>
    </message>
    <message>
        <source>Wares</source>
        <translation>Ürünler</translation>
    </message>
</context>
<context>
    <name>vendrix::TCardIdentityXX</name>
    <message>
        <source>Bonus Card</source>
        <translation>Bonus kartı</translation>
    </message>
    <message>
        <source>Family card:</source>
        <translation>Aile kartı:</translation>
    </message>
    <message>
        <source>Loyalty card:</source>
        <translation>Sadakat kartı:</translation>
    </message>
    <message>
        <source>The birthday format has to be dd/mm/yyyy&#xd;
Please use this format or clear the field</source>
        <translation>Doğum tarihi gg/aa/yyyy biçiminde olmalıdır&#xd;
Lütfen bu biçimi kullanın veya alanı temizleyin</translation>
    </message>
    <message>
        <source>The Customers beneath share the entered value:</source>
        <translation>Aşağıdaki müşteriler girilen değeri paylaşıyor:</translation>
    </message>
    <message>
        <source>Press OK to alter the entered value</source>
        <translation>Girilen değeri değiştirmek için Tamam&apos;a basın</translation>
    </message>
    <message>
        <source>Invalid input, a valid CPR number holds 10 ciphers</source>
        <translation>Geçersiz giriş, geçerli bir kimlik numarası 10 hanelidir</translation>
    </message>
    <message>
        <source>Generel CPR lookup error</source>
        <translation>Genel kimlik sorgulama hatası</translation>
    </message>
    <message>
        <source>A unique Card cannot be registered for multiple customers</source>
        <translation>Tek bir kart birden çok müşteriye kaydedilemez</translation>
    </message>
    <message>
        <source>This Card cannot be used&#xd;
It is already registered on customer &apos;%0:s&apos; (CustomerNumber: &apos;%1:d&apos;)</source>
        <translation>Bu kart kullanılamaz&#xd;
Zaten &apos;%0:s&apos; müşterisine kayıtlı (Müşteri numarası: &apos;%1:d&apos;)</translation>
    </message>
    <message>
        <source>This is not a valid Customer Card</source>
        <translation>Bu geçerli bir müşteri kartı değil</translation>
    </message>
    <message>
        <source>Registration of Hostel Card failed in Orvanta</source>
        <translation>Hostel kartı kaydı Orvanta&apos;da başarısız oldu</translation>
    </message>
    <message>
        <source>Registration of Hostel Reward Card failed in Orvanta</source>
        <translation>Hostel sadakat kartı kaydı Orvanta&apos;da başarısız oldu</translation>
    </message>
    <message>
        <source>Would you like to clear the former bonus card&#xd;
 for potentional earned bonus points?</source>
        <translation>Önceki bonus kartındaki&#xd;
 kazanılmış olası bonus puanları silinsin mi?</translation>
    </message>
    <message>
        <source>Registration of Bonus Card failed</source>
        <translation>Bonus kartı kaydı başarısız oldu</translation>
    </message>
    <message>
        <source>Are you sure you want to remove bonus card?</source>
        <translation>Bonus kartını kaldırmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Would you like to empty the bonus card for all potentional earned bonus points as well?</source>
        <translation>Bonus kartındaki tüm kazanılmış bonus puanlar da silinsin mi?</translation>
    </message>
    <message>
        <source>Unregistration of Bonus Card failed</source>
        <translation>Bonus kartı kaydının silinmesi başarısız oldu</translation>
    </message>
    <message>
        <source>Unregister Hostel Card?</source>
        <translation>Hostel kartının kaydı silinsin mi?</translation>
    </message>
    <message>
        <source>Unregistration of Hostel Card failed in Orvanta</source>
        <translation>Hostel kartı kaydının silinmesi Orvanta&apos;da başarısız oldu</translation>
    </message>
    <message>
        <source>Unregister Hostel Reward Card?</source>
        <translation>Hostel sadakat kartının kaydı silinsin mi?</translation>
    </message>
    <message>
        <source>Unregistration of Hostel Reward Card failed in Orvanta</source>
        <translation>Hostel sadakat kartı kaydının silinmesi Orvanta&apos;da başarısız oldu</translation>
    </message>
    <message>
        <source>Error swiping RidIzavud Card</source>
        <translation>RidIzavud kartı okunurken hata</translation>
    </message>
    <message>
        <source>Bonus points all hotels: </source>
        <translation>Tüm otellerde bonus puan: </translation>
    </message>
    <message>
        <source>There is a bonus card attached to this customer and it will be removed&#xd;
Would you like to empty the bonus card for all earned bonus points as well?</source>
        <translation>Bu müşteriye bağlı bir bonus kartı var ve kaldırılacak&#xd;
Bonus kartındaki tüm kazanılmış puanlar da silinsin mi?</translation>
    </message>
    <message>
        <source>Look-up took too long</source>
        <translation>Sorgulama çok uzun sürdü</translation>
    </message>
    <message>
        <source>No card register is installed</source>
        <translation>Kurulu bir kart kaydı yok</translation>
    </message>
    <message>
        <source>No channel link is installed</source>
        <translation>Kurulu bir kanal bağlantısı yok</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>No service found</source>
        <translation>Hizmet bulunamadı</translation>
    </message>
    <message>
        <source>CPR-NR. is wrong or not found</source>
        <translation>Kimlik no. yanlış veya bulunamadı</translation>
    </message>
    <message>
        <source>Empty name returned</source>
        <translation>Boş ad döndü</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Bilinmeyen hata</translation>
    </message>
    <message>
        <source>Ridizavud search failed</source>
        <translation>Ridizavud araması başarısız oldu</translation>
    </message>
    <message>
        <source>Ridizavud search result could not be used</source>
        <translation>Ridizavud arama sonucu kullanılamadı</translation>
    </message>
    <message>
        <source>Error code: </source>
        <translation>Hata kodu: </translation>
    </message>
    <message>
        <source>Error text: </source>
        <translation>Hata metni: </translation>
    </message>
</context>
<context>
    <name>vendrix::TCardMailXX</name>
    <message>
        <source>Invalid Range&#xd;
Valid values hold between %1 and %2 ciphers</source>
        <translation>Geçersiz aralık&#xd;
Geçerli değerler %1 ile %2 hane arasındadır</translation>
    </message>
    <message>
        <source>Do you wish to set Bill Device as E-invoice without specifying any EAN-number?</source>
        <translation>Fatura cihazını EAN numarası belirtmeden e-fatura olarak ayarlamak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Could not save mail address(es)&#xd;
There might be a locking problem</source>
        <translation>E-posta adres(ler)i kaydedilemedi&#xd;
Bir kilitleme sorunu olabilir</translation>
    </message>
    <message>
        <source>Please reject active consent(s) before enforcement of anonymization</source>
        <translation>Anonimleştirmeyi zorlamadan önce etkin onayları reddedin</translation>
    </message>
    <message>
        <source>You can not perform the action because there are still unprinted transactions on the %1.</source>
        <translation>%1 üzerinde hâlâ yazdırılmamış işlemler olduğu için işlem yapılamaz.</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Misafir</translation>
    </message>
    <message>
        <source>Please checkout (or cancel) guest&apos;s reservation(s) before enforcement of anonymization</source>
        <translation>Anonimleştirmeyi zorlamadan önce misafirin rezervasyon(lar)ını çıkış yapın (veya iptal edin)</translation>
    </message>
    <message>
        <source>The GDPR mail of the new customer was not sent:&#xd;
%1</source>
        <translation>Yeni müşterinin KVKK e-postası gönderilmedi:&#xd;
%1</translation>
    </message>
</context>
<context>
    <name>vendrix::TFrmPictureImport</name>
    <message>
        <source>Invalid image type </source>
        <translation>Geçersiz resim türü </translation>
    </message>
    <message>
        <source>Invalid image type</source>
        <translation>Geçersiz resim türü</translation>
    </message>
    <message>
        <source>The picture is too large.</source>
        <translation>Resim çok büyük.</translation>
    </message>
    <message>
        <source>The picture could not be read: %1</source>
        <translation>Resim okunamadı: %1</translation>
    </message>
    <message>
        <source>The picture could not be written: %1</source>
        <translation>Resim yazılamadı: %1</translation>
    </message>
    <message>
        <source>Customer pictures are not supported by the current version of the database. Please update.</source>
        <translation>Müşteri resimleri veritabanının mevcut sürümünde desteklenmiyor. Lütfen güncelleyin.</translation>
    </message>
    <message>
        <source>Link to Orvanta Upload has not been configured.&#xd;
&#xd;
Contact Lumivert Support.</source>
        <translation>Orvanta Upload bağlantısı yapılandırılmamış.&#xd;
&#xd;
Lumivert Destek ile iletişime geçin.</translation>
    </message>
    <message>
        <source>File location for import folder has not been set.&#xd;
&#xd;
Contact Lumivert Support.</source>
        <translation>İçe aktarma klasörünün konumu ayarlanmamış.&#xd;
&#xd;
Lumivert Destek ile iletişime geçin.</translation>
    </message>
    <message>
        <source>File location for import folder not found: </source>
        <translation>İçe aktarma klasörü bulunamadı: </translation>
    </message>
    <message>
        <source>No image files found in file location: </source>
        <translation>Klasörde resim dosyası bulunamadı: </translation>
    </message>
    <message>
        <source>Load..</source>
        <translation>Yükle..</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Show full size</source>
        <translation>Tam boyutta göster</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Resim</translation>
    </message>
</context>
<context>
    <name>vendrix::TLoadPictureFrm</name>
    <message>
        <source>Import picture</source>
        <translation>Resim içe aktar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Link to Orvanta Upload</source>
        <translation>Orvanta Upload bağlantısı</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Yakınlaştır</translation>
    </message>
</context>
<context>
    <name>vendrix::TShowPictureForm</name>
    <message>
        <source>Picture</source>
        <translation>Resim</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmCustomerRooms</name>
    <message>
        <source>Percentage</source>
        <translation>Yüzde</translation>
    </message>
    <message>
        <source>Fixed rate</source>
        <translation>Sabit tutar</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Ürün</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Kural</translation>
    </message>
    <message>
        <source>Add room</source>
        <translation>Oda ekle</translation>
    </message>
    <message>
        <source>Remove room</source>
        <translation>Odayı kaldır</translation>
    </message>
    <message>
        <source>Room number</source>
        <translation>Oda numarası</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Odalar</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmAvailableCustomerRooms</name>
    <message>
        <source>Available rooms</source>
        <translation>Boş odalar</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Odalar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>vendrix::THallMeetingListMX</name>
    <message>
        <source>No matching products found</source>
        <translation>Eşleşen ürün bulunamadı</translation>
    </message>
    <message>
        <source>Sent certificate mail to: %1</source>
        <translation>Sertifika e-postası gönderildi: %1</translation>
    </message>
    <message>
        <source>Certificate mail to %1 failed: %2</source>
        <translation>%1 adresine sertifika e-postası başarısız: %2</translation>
    </message>
    <message>
        <source>The mail was not sent</source>
        <translation>E-posta gönderilmedi</translation>
    </message>
    <message>
        <source>No temporary folder for the certificates: %1</source>
        <translation>Sertifikalar için geçici klasör yok: %1</translation>
    </message>
    <message>
        <source>Nobody is signed in.</source>
        <translation>Kimse oturum açmamış.</translation>
    </message>
    <message>
        <source>The charge date lies before the system date.</source>
        <translation>Ücretlendirme tarihi sistem tarihinden önce.</translation>
    </message>
    <message>
        <source>No ware carries the product&apos;s posting.</source>
        <translation>Ürünün kaydını taşıyan bir mal yok.</translation>
    </message>
    <message>
        <source>The posting was refused.</source>
        <translation>Kayıt reddedildi.</translation>
    </message>
</context>
<context>
    <name>vendrix::TCustomerInstructorHallsForm</name>
    <message>
        <source>Customer Hall relation</source>
        <translation>Müşteri salon ilişkisi</translation>
    </message>
    <message>
        <source>Customer - Hall relation</source>
        <translation>Müşteri - salon ilişkisi</translation>
    </message>
    <message>
        <source>Hall no.</source>
        <translation>Salon no.</translation>
    </message>
    <message>
        <source>Hall</source>
        <translation>Salon</translation>
    </message>
    <message>
        <source>Choose a hall</source>
        <translation>Bir salon seçin</translation>
    </message>
</context>
<context>
    <name>vendrix::TCardCoursesPage</name>
    <message>
        <source>Select related hall for instructor (used for availability): </source>
        <translation>Eğitmen için ilgili salonu seçin (müsaitlik için kullanılır): </translation>
    </message>
</context>
<context>
    <name>vendrix::TCustomerEventsForm</name>
    <message>
        <source>Customer Events</source>
        <translation>Müşteri kursları</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>Ürün adı</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Ch</source>
        <translation>Dğ</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Fiyat</translation>
    </message>
    <message>
        <source>Instructor role(s)</source>
        <translation>Eğitmen rolleri</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Geçti</translation>
    </message>
    <message>
        <source>Passed date</source>
        <translation>Geçme tarihi</translation>
    </message>
    <message>
        <source>Certificates</source>
        <translation>Sertifikalar</translation>
    </message>
</context>
<context>
    <name>vendrix::TCustomerInstructorRoleForm</name>
    <message>
        <source>Instructor Role(s)</source>
        <translation>Eğitmen rolleri</translation>
    </message>
    <message>
        <source>Instructor Role(s) for </source>
        <translation>Eğitmen rolleri - </translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Seçili</translation>
    </message>
    <message>
        <source>Instructor role</source>
        <translation>Eğitmen rolü</translation>
    </message>
</context>
<context>
    <name>vendrix::TCustomerPrintedCertificatesForm</name>
    <message>
        <source>Printed Certificates</source>
        <translation>Yazdırılan sertifikalar</translation>
    </message>
    <message>
        <source>Printed Certificates for </source>
        <translation>Yazdırılan sertifikalar - </translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Yazdırıldı</translation>
    </message>
    <message>
        <source>Printed date</source>
        <translation>Yazdırma tarihi</translation>
    </message>
    <message>
        <source>Certificate name</source>
        <translation>Sertifika adı</translation>
    </message>
    <message>
        <source>Expiration date</source>
        <translation>Son geçerlilik tarihi</translation>
    </message>
    <message>
        <source>You have no right to delete course certificates.</source>
        <translation>Kurs sertifikalarını silme yetkiniz yok.</translation>
    </message>
    <message>
        <source>Delete the %1 selected certificate(s)?</source>
        <translation>Seçili %1 sertifika silinsin mi?</translation>
    </message>
    <message>
        <source>The certificates could not be deleted; none was deleted.
%1</source>
        <translation>Sertifikalar silinemedi; hiçbiri silinmedi.
%1</translation>
    </message>
</context>
<context>
    <name>vendrix::TCustomerPrintedCertificatesXX</name>
    <message>
        <source>Certificate %1 is not the customer&apos;s.</source>
        <translation>%1 numaralı sertifika müşteriye ait değil.</translation>
    </message>
    <message>
        <source>Removed certificate </source>
        <translation>Kaldırılan sertifika </translation>
    </message>
</context>
<context>
    <name>vendrix::TFormCalenderNoteNew</name>
    <message>
        <source>Calendar note</source>
        <translation>Takvim notu</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Giriş</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Pano</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kes</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Yazı tipi</translation>
    </message>
    <message>
        <source>Grow Font</source>
        <translation>Yazıyı büyüt</translation>
    </message>
    <message>
        <source>Shrink Font</source>
        <translation>Yazıyı küçült</translation>
    </message>
    <message>
        <source>Change Case</source>
        <translation>Büyük/küçük harf değiştir</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Kalın</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>İtalik</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Altı çizili</translation>
    </message>
    <message>
        <source>Double Underline</source>
        <translation>Çift altı çizili</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Üstü çizili</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Paragraf</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Sola hizala</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Ortala</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Sağa hizala</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>İki yana yasla</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Düzenleme</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü seç</translation>
    </message>
    <message>
        <source>The day&apos;s note cannot be read (%1). It opens empty, and the stored note is kept unless you save.</source>
        <translation>Günün notu okunamıyor (%1). Boş açılır ve kaydetmediğiniz sürece kayıtlı not korunur.</translation>
    </message>
    <message>
        <source>The note was not stored: %1</source>
        <translation>Not kaydedilmedi: %1</translation>
    </message>
</context>
<context>
    <name>vendrix::TNewFollowupForm</name>
    <message>
        <source>Todo</source>
        <translation>Yapılacaklar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Tamamlandı</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal et</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>N</source>
        <translation>Notlar</translation>
    </message>
    <message>
        <source>Show the notes in the grids</source>
        <translation>Notları listelerde göster</translation>
    </message>
    <message>
        <source>T:</source>
        <translation>Tür:</translation>
    </message>
    <message>
        <source>R:</source>
        <translation>Rez.:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Kadar</translation>
    </message>
    <message>
        <source>All users</source>
        <translation>Tüm kullanıcılar</translation>
    </message>
    <message>
        <source>Show Todo&apos;s for all users</source>
        <translation>Tüm kullanıcıların yapılacaklarını göster</translation>
    </message>
    <message>
        <source>&lt;ALL&gt;</source>
        <translation>&lt;TÜMÜ&gt;</translation>
    </message>
    <message>
        <source>Todo - [Updated: </source>
        <translation>Yapılacaklar - [Güncellendi: </translation>
    </message>
    <message>
        <source>Number of Todo&apos;s</source>
        <translation>Yapılacak sayısı</translation>
    </message>
    <message>
        <source>Arr. Date</source>
        <translation>Geliş tarihi</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Öncelik</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>Ref</source>
        <translation>Ref.</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Misafir</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Pazar segmenti</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>S</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Created by</source>
        <translation>Oluşturan</translation>
    </message>
    <message>
        <source>Deposit Amount</source>
        <translation>Depozito tutarı</translation>
    </message>
    <message>
        <source>Pic.</source>
        <translation>Res.</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Otel</translation>
    </message>
    <message>
        <source>Complete todo(s)?</source>
        <translation>Yapılacak(lar) tamamlansın mı?</translation>
    </message>
    <message>
        <source>Complete followup(s)?</source>
        <translation>Takip(ler) tamamlansın mı?</translation>
    </message>
    <message>
        <source>You have not selected any todo</source>
        <translation>Hiçbir yapılacak seçmediniz</translation>
    </message>
    <message>
        <source>Cancel todo(s(?</source>
        <translation>Yapılacak(lar) iptal edilsin mi?</translation>
    </message>
    <message>
        <source>Reactivate followup(s)?</source>
        <translation>Takip(ler) yeniden etkinleştirilsin mi?</translation>
    </message>
    <message>
        <source>Reservation General</source>
        <translation>Rezervasyon genel</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Paylaşılan</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Özel</translation>
    </message>
    <message>
        <source>Out Of Order</source>
        <translation>Hizmet dışı</translation>
    </message>
    <message>
        <source>Reservation X Cancelled</source>
        <translation>Rezervasyon iptal edildi</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Sipariş</translation>
    </message>
    <message>
        <source>Single reservation</source>
        <translation>Tekli rezervasyon</translation>
    </message>
    <message>
        <source>Group reservation</source>
        <translation>Grup rezervasyonu</translation>
    </message>
    <message>
        <source>Walk-in reservation</source>
        <translation>Kapıdan rezervasyon</translation>
    </message>
    <message>
        <source>Conference reservation</source>
        <translation>Konferans rezervasyonu</translation>
    </message>
    <message>
        <source>Daymeeting reservation</source>
        <translation>Günlük toplantı rezervasyonu</translation>
    </message>
    <message>
        <source>Dayroom reservation</source>
        <translation>Günlük oda rezervasyonu</translation>
    </message>
    <message>
        <source>Other product name 1</source>
        <translation>Diğer ürün adı 1</translation>
    </message>
    <message>
        <source>Other product name 2</source>
        <translation>Diğer ürün adı 2</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Dosyaya kaydet</translation>
    </message>
    <message>
        <source>The following email-addresses are not valid and cannot be used</source>
        <translation>Aşağıdaki e-posta adresleri geçersizdir ve kullanılamaz</translation>
    </message>
</context>
<context>
    <name>vendrix::TRecurringPatternFX</name>
    <message>
        <source>Daily</source>
        <translation>Günlük</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Haftalık</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Aylık</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Yıllık</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Saatlik</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Dakika</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Ware price</source>
        <translation>Ürün fiyatı</translation>
    </message>
    <message>
        <source>Required Orvanta</source>
        <translation>Orvanta&apos;da zorunlu</translation>
    </message>
    <message>
        <source>Required Online</source>
        <translation>Çevrimiçi zorunlu</translation>
    </message>
    <message>
        <source>Max number for sale</source>
        <translation>Satıştaki en fazla adet</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Varış</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Konaklama</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Ayrılış</translation>
    </message>
    <message>
        <source>Collect on arrival</source>
        <translation>Varışta tahsil et</translation>
    </message>
    <message>
        <source>Collect on departure</source>
        <translation>Ayrılışta tahsil et</translation>
    </message>
    <message>
        <source>Adult</source>
        <translation>Yetişkin</translation>
    </message>
    <message>
        <source>Children1</source>
        <translation>Çocuk1</translation>
    </message>
    <message>
        <source>Children2</source>
        <translation>Çocuk2</translation>
    </message>
    <message>
        <source>Pax</source>
        <translation>Kişi</translation>
    </message>
    <message>
        <source>Addon per adult</source>
        <translation>Yetişkin başına ek</translation>
    </message>
    <message>
        <source>Addon per children1</source>
        <translation>Çocuk1 başına ek</translation>
    </message>
    <message>
        <source>Addon per children2</source>
        <translation>Çocuk2 başına ek</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>İsteğe bağlı</translation>
    </message>
    <message>
        <source>Customer Sync. Schedule</source>
        <translation>Müşteri eşitleme planı</translation>
    </message>
    <message>
        <source>Currency Sync. Schedule</source>
        <translation>Döviz eşitleme planı</translation>
    </message>
    <message>
        <source>Multiply with pax</source>
        <translation>Kişi sayısıyla çarp</translation>
    </message>
    <message>
        <source>Owner Calculation</source>
        <translation>Sahip hesaplaması</translation>
    </message>
    <message>
        <source>Export Schedule 1</source>
        <translation>Dışa aktarma planı 1</translation>
    </message>
    <message>
        <source>Export Schedule 2</source>
        <translation>Dışa aktarma planı 2</translation>
    </message>
    <message>
        <source>Maintenance color todo</source>
        <translation>Bakım rengi yapılacak</translation>
    </message>
    <message>
        <source>Digital reports Schedule</source>
        <translation>Dijital rapor planı</translation>
    </message>
    <message>
        <source>Owner payment</source>
        <translation>Sahip ödemesi</translation>
    </message>
    <message>
        <source>Vesk Longstay</source>
        <translation>Vesk uzun konaklama</translation>
    </message>
    <message>
        <source>Online ware orders</source>
        <translation>Çevrimiçi ürün siparişleri</translation>
    </message>
    <message>
        <source>Marvolt task</source>
        <translation>Marvolt görevi</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Birinci</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>İkinci</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Üçüncü</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Dördüncü</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>At %0s one time</source>
        <translation>%0s saatinde bir kez</translation>
    </message>
    <message>
        <source>From %0s to %1s one time</source>
        <translation>%0s ile %1s arası bir kez</translation>
    </message>
    <message>
        <source>At %0s daily every %2d day(s)</source>
        <translation>%0s saatinde her %2d günde bir</translation>
    </message>
    <message>
        <source>From %0s to %1s daily every %2d day(s)</source>
        <translation>%0s ile %1s arası her %2d günde bir</translation>
    </message>
    <message>
        <source>At %0s every %2d week(s) on (%3s)</source>
        <translation>%0s saatinde her %2d haftada bir (%3s)</translation>
    </message>
    <message>
        <source>From %0s to %1s every %2d week(s) on (%3s)</source>
        <translation>%0s ile %1s arası her %2d haftada bir (%3s)</translation>
    </message>
    <message>
        <source>From %0s to %1s every %2d hour(s) on (%3s)</source>
        <translation>%0s ile %1s arası her %2d saatte bir (%3s)</translation>
    </message>
    <message>
        <source>At %0s on %2d. day each %3d month(s)</source>
        <translation>%0s saatinde her %3d ayda bir ayın %2d. günü</translation>
    </message>
    <message>
        <source>From %0s to %1s on %2d. day each %3d month(s)</source>
        <translation>%0s ile %1s arası her %3d ayda bir ayın %2d. günü</translation>
    </message>
    <message>
        <source>At %0s on the %2s %3s each %4s month(s)</source>
        <translation>%0s saatinde her %4s ayda bir %2s %3s</translation>
    </message>
    <message>
        <source>From %0s to %1s on the %2s %3s each %4d month(s)</source>
        <translation>%0s ile %1s arası her %4d ayda bir %2s %3s</translation>
    </message>
    <message>
        <source>At %0s every %2d. %3d</source>
        <translation>%0s saatinde her %2d.%3d.</translation>
    </message>
    <message>
        <source>From %0s to %1s every %2d. %3d</source>
        <translation>%0s ile %1s arası her %2d.%3d.</translation>
    </message>
    <message>
        <source>At %0s on the %2s %3s in %4s</source>
        <translation>%0s saatinde %4s ayının %2s %3s günü</translation>
    </message>
    <message>
        <source>From %0s to %1s on the %2s %3s in %4s</source>
        <translation>%0s ile %1s arası %4s ayının %2s %3s günü</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormRecurringPattern</name>
    <message>
        <source>Recurrence</source>
        <translation>Yineleme</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Kurallar</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
    <message>
        <source>Compare to</source>
        <translation>Karşılaştır</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Başlangıç saati:</translation>
    </message>
    <message>
        <source>End time:</source>
        <translation>Bitiş saati:</translation>
    </message>
    <message>
        <source>Recurring</source>
        <translation>Yinelenen</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Dakikalar</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Saatlik</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Günlük</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Haftalık</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Aylık</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Yıllık</translation>
    </message>
    <message>
        <source>Recur every </source>
        <translation>Her </translation>
    </message>
    <message>
        <source>minute(s) on:</source>
        <translation>dakikada bir, günler:</translation>
    </message>
    <message>
        <source>hour(s) on:</source>
        <translation>saatte bir, günler:</translation>
    </message>
    <message>
        <source>week(s) on:</source>
        <translation>haftada bir, günler:</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Her</translation>
    </message>
    <message>
        <source>day(s).</source>
        <translation>günde bir.</translation>
    </message>
    <message>
        <source>Every Weekday</source>
        <translation>Her hafta içi günü</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Gün</translation>
    </message>
    <message>
        <source>of every</source>
        <translation>her</translation>
    </message>
    <message>
        <source>month(s)</source>
        <translation>ayda bir</translation>
    </message>
    <message>
        <source>The</source>
        <translation>Ayın</translation>
    </message>
    <message>
        <source>of</source>
        <translation>ayı:</translation>
    </message>
    <message>
        <source>Recurring range</source>
        <translation>Yineleme aralığı</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Başlangıç:</translation>
    </message>
    <message>
        <source>No end date</source>
        <translation>Bitiş tarihi yok</translation>
    </message>
    <message>
        <source>End after:</source>
        <translation>Şundan sonra bitir:</translation>
    </message>
    <message>
        <source>occurences</source>
        <translation>yineleme</translation>
    </message>
    <message>
        <source>End by:</source>
        <translation>Bitiş tarihi:</translation>
    </message>
    <message>
        <source>No enddate means that pattern is created for %s years</source>
        <translation>Bitiş tarihi yoksa desen %s yıl için oluşturulur</translation>
    </message>
    <message>
        <source>Save/Cl&amp;ose</source>
        <translation>Kaydet/Ka&amp;pat</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Ware price must be a real number</source>
        <translation>Ürün fiyatı bir sayı olmalıdır</translation>
    </message>
    <message>
        <source>Number for sale must be a real number</source>
        <translation>Satıştaki adet bir sayı olmalıdır</translation>
    </message>
    <message>
        <source>End time before start time is not allowed</source>
        <translation>Bitiş saati başlangıç saatinden önce olamaz</translation>
    </message>
    <message>
        <source>Please select at least one rule</source>
        <translation>Lütfen en az bir kural seçin</translation>
    </message>
    <message>
        <source>Recurring per %s not allowed</source>
        <translation>%s yineleme izin verilmiyor</translation>
    </message>
    <message>
        <source>At least one day should be selected</source>
        <translation>En az bir gün seçilmelidir</translation>
    </message>
    <message>
        <source>Some month have less days than %f days. In these months the pattern occur on the last day in the month</source>
        <translation>Bazı aylarda %f günden az gün vardır. Bu aylarda desen ayın son gününe düşer</translation>
    </message>
</context>
<context>
    <name>vendrix::TArrangementAvailability</name>
    <message>
        <source>There are not enough available %s wares, available: %d between %s and %s</source>
        <translation>Yeterli müsait %s ürünü yok, müsait: %d, %s ile %s arası</translation>
    </message>
    <message>
        <source>There are %d %s available between %s and %s</source>
        <translation>%d %s müsait, %s ile %s arası</translation>
    </message>
    <message>
        <source>There would be %d %s available when arr.line pieces is incl in calculation between %s and %s</source>
        <translation>Satırın adedi hesaba katıldığında %d %s müsait olurdu, %s ile %s arası</translation>
    </message>
    <message>
        <source>The stock of %1 is exceeded between %2 and %3</source>
        <translation>%1 stoğu %2 ile %3 arasında aşıldı</translation>
    </message>
    <message>
        <source>The maximum number of bookings of %1 is exceeded between %2 and %3</source>
        <translation>%1 için azami rezervasyon sayısı %2 ile %3 arasında aşıldı</translation>
    </message>
</context>
<context>
    <name>vendrix::TArrangementWarePlan</name>
    <message>
        <source>Ware link group</source>
        <translation>Ürün bağlantı grubu</translation>
    </message>
</context>
<context>
    <name>vendrix::TKitchenPreviewForm</name>
    <message>
        <source>Kitchen order</source>
        <translation>Mutfak siparişi</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
</context>
<context>
    <name>TCardNotes</name>
    <message>
        <source>No Headline number %d</source>
        <translation>%d numaralı başlık yok</translation>
    </message>
</context>
<context>
    <name>vendrix::TCardNotesPage</name>
    <message>
        <source>Add Name page 1</source>
        <translation>Sayfa 1'e ad ekle</translation>
    </message>
    <message>
        <source>Add Name page 2</source>
        <translation>Sayfa 2'ye ad ekle</translation>
    </message>
    <message>
        <source>Add Name page 3</source>
        <translation>Sayfa 3'e ad ekle</translation>
    </message>
    <message>
        <source>Enlarge the page</source>
        <translation>Sayfayı büyüt</translation>
    </message>
    <message>
        <source>N</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Sayfa %1</translation>
    </message>
</context>
<context>
    <name>vendrix::TOrdreBookValue</name>
    <message>
        <source>TOrdreBookValue.SetActive. Error reading TableValue!</source>
        <translation>TOrdreBookValue.SetActive. Sipariş defteri okunurken hata!</translation>
    </message>
</context>
<context>
    <name>vendrix::TFrameOrdreBook</name>
    <message>
        <source>Order book</source>
        <translation>Sipariş defteri</translation>
    </message>
    <message>
        <source>Group by this column</source>
        <translation>Bu sütuna göre grupla</translation>
    </message>
    <message>
        <source>No grouping</source>
        <translation>Gruplama yok</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Ay</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Hafta</translation>
    </message>
    <message>
        <source>Week number</source>
        <translation>Hafta numarası</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Otel</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Misafir</translation>
    </message>
    <message>
        <source>Ref. No.</source>
        <translation>Rez. No.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Folio</source>
        <translation>Folyo</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Fatura</translation>
    </message>
    <message>
        <source>MIS Type</source>
        <translation>MIS türü</translation>
    </message>
    <message>
        <source>TurnOv. Rooms</source>
        <translation>Ciro odalar</translation>
    </message>
    <message>
        <source>No. Rooms</source>
        <translation>Oda sayısı</translation>
    </message>
    <message>
        <source>Pax Rooms</source>
        <translation>Kişi odalar</translation>
    </message>
    <message>
        <source>Stay Rooms</source>
        <translation>Konaklama odalar</translation>
    </message>
    <message>
        <source>CXL Rooms</source>
        <translation>İptal odalar</translation>
    </message>
    <message>
        <source>Nosh. Rooms</source>
        <translation>Gelmeyen odalar</translation>
    </message>
    <message>
        <source>TurnO. Daym.</source>
        <translation>Ciro gün. top.</translation>
    </message>
    <message>
        <source>Pax Daym.</source>
        <translation>Kişi gün. top.</translation>
    </message>
    <message>
        <source>Stay Daym.</source>
        <translation>Konaklama gün. top.</translation>
    </message>
    <message>
        <source>TurnOv. Halls</source>
        <translation>Ciro salonlar</translation>
    </message>
    <message>
        <source>No. Halls</source>
        <translation>Salon sayısı</translation>
    </message>
    <message>
        <source>Pax Halls</source>
        <translation>Kişi salonlar</translation>
    </message>
    <message>
        <source>TurnOv. Rest.</source>
        <translation>Ciro rest.</translation>
    </message>
    <message>
        <source>TurnOv. Other</source>
        <translation>Ciro diğer</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Düzeltme</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Müşteri</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>İletişim</translation>
    </message>
    <message>
        <source>Ware</source>
        <translation>Ürün</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Ödeme</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Odalar</translation>
    </message>
    <message>
        <source>Halls</source>
        <translation>Salonlar</translation>
    </message>
    <message>
        <source>Fees</source>
        <translation>Ücretler</translation>
    </message>
    <message>
        <source>Provisions</source>
        <translation>Komisyonlar</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Manual Rooms</source>
        <translation>Manuel odalar</translation>
    </message>
    <message>
        <source>Manual Halls</source>
        <translation>Manuel salonlar</translation>
    </message>
    <message>
        <source>NotDefined</source>
        <translation>Tanımsız</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Diğer</translation>
    </message>
    <message>
        <source>Restaurant</source>
        <translation>Restoran</translation>
    </message>
    <message>
        <source>No status</source>
        <translation>Durum yok</translation>
    </message>
    <message>
        <source> (Disabled)</source>
        <translation> (Devre dışı)</translation>
    </message>
    <message>
        <source>Date stamp</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Ware group</source>
        <translation>Ürün grubu</translation>
    </message>
    <message>
        <source>Bonus points</source>
        <translation>Bonus puanları</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Salt okunur</translation>
    </message>
</context>
<context>
    <name>vendrix::TCardOrderBookPage</name>
    <message>
        <source>Year view</source>
        <translation>Yıl görünümü</translation>
    </message>
    <message>
        <source>Detail view</source>
        <translation>Ayrıntı görünümü</translation>
    </message>
    <message>
        <source>&amp;View:</source>
        <translation>&amp;Görünüm:</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Yıl</translation>
    </message>
    <message>
        <source>Turnov.</source>
        <translation>Ciro</translation>
    </message>
    <message>
        <source>AVG</source>
        <translation>Ort.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Sayı</translation>
    </message>
    <message>
        <source>Pax</source>
        <translation>Kişi</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Konaklama</translation>
    </message>
    <message>
        <source>Cxl</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Nosh.</source>
        <translation>Gelmeyen</translation>
    </message>
    <message>
        <source>No/pax.</source>
        <translation>Sayı/kişi</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puan</translation>
    </message>
    <message>
        <source>Turnover(rooms)</source>
        <translation>Ciro (odalar)</translation>
    </message>
    <message>
        <source>Turnover AVG(rooms)</source>
        <translation>Ortalama ciro (odalar)</translation>
    </message>
    <message>
        <source>Number of nights(rooms)</source>
        <translation>Gece sayısı (odalar)</translation>
    </message>
    <message>
        <source>Number of pax(rooms)</source>
        <translation>Kişi sayısı (odalar)</translation>
    </message>
    <message>
        <source>Number of stays(rooms)</source>
        <translation>Konaklama sayısı (odalar)</translation>
    </message>
    <message>
        <source>Number of CXL(rooms)</source>
        <translation>İptal sayısı (odalar)</translation>
    </message>
    <message>
        <source>Number of no show(rooms)</source>
        <translation>Gelmeyen sayısı (odalar)</translation>
    </message>
    <message>
        <source>Turnover(daymeetings)</source>
        <translation>Ciro (günlük toplantılar)</translation>
    </message>
    <message>
        <source>Turnover AVG(daymeetings)</source>
        <translation>Ortalama ciro (günlük toplantılar)</translation>
    </message>
    <message>
        <source>Number of daymeetings and Pax</source>
        <translation>Günlük toplantı ve kişi sayısı</translation>
    </message>
    <message>
        <source>Number of stays(daymeetings)</source>
        <translation>Konaklama sayısı (günlük toplantılar)</translation>
    </message>
    <message>
        <source>Turnover(halls)</source>
        <translation>Ciro (salonlar)</translation>
    </message>
    <message>
        <source>Number of halls</source>
        <translation>Salon sayısı</translation>
    </message>
    <message>
        <source>Number of pax(halls)</source>
        <translation>Kişi sayısı (salonlar)</translation>
    </message>
    <message>
        <source>Turnover(restaurant)</source>
        <translation>Ciro (restoran)</translation>
    </message>
    <message>
        <source>Turnover(other)</source>
        <translation>Ciro (diğer)</translation>
    </message>
    <message>
        <source>Upd. Orderbook</source>
        <translation>Sipariş defterini güncelle</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>From one month back (%1)</source>
        <translation>Bir ay öncesinden (%1)</translation>
    </message>
    <message>
        <source>From date (%1)</source>
        <translation>Tarihten itibaren (%1)</translation>
    </message>
    <message>
        <source>You have chosen to deactivate this customer<byte value="xd"/>
Do you wish to transfer the involved turnover to another customer?<byte value="xd"/>
<byte value="xd"/>
Please note that this action cannot be reverted</source>
        <translation>Bu müşteriyi devre dışı bırakmayı seçtiniz<byte value="xd"/>
İlgili ciroyu başka bir müşteriye aktarmak istiyor musunuz?<byte value="xd"/>
<byte value="xd"/>
Bu işlemin geri alınamayacağını unutmayın</translation>
    </message>
    <message>
        <source>Month view</source>
        <translation>Ay görünümü</translation>
    </message>
    <message>
        <source>Total all segments</source>
        <translation>Tüm segmentler toplamı</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Filter Orderbook</source>
        <translation>Sipariş defterini filtrele</translation>
    </message>
    <message>
        <source>Orderbook Help</source>
        <translation>Sipariş defteri yardımı</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Odalar</translation>
    </message>
    <message>
        <source>Daymeetings</source>
        <translation>Günlük toplantılar</translation>
    </message>
    <message>
        <source>Halls</source>
        <translation>Salonlar</translation>
    </message>
    <message>
        <source>Rest.</source>
        <translation>Rest.</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Diğer</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Toplam</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Period contains only zero-values - values will not be specified.</source>
        <translation>Dönem yalnızca sıfır değerler içeriyor - değerler ayrıntılandırılmayacak.</translation>
    </message>
</context>
<context>
    <name>TRemakeKeyGUI</name>
    <message>
        <source>Error when sending SMS: </source>
        <translation>SMS gönderilirken hata: </translation>
    </message>
</context>
<context>
    <name>vendrix::TCardCategories</name>
    <message>
        <source>You have only read access to this part of Orvanta</source>
        <translation>Orvanta'nın bu bölümüne yalnızca okuma erişiminiz var</translation>
    </message>
    <message>
        <source>No items are marked</source>
        <translation>İşaretli öğe yok</translation>
    </message>
    <message>
        <source>The dragged objects have various states</source>
        <translation>Sürüklenen öğeler farklı düzeylerde</translation>
    </message>
    <message>
        <source>Group </source>
        <translation>Grup </translation>
    </message>
</context>
<context>
    <name>vendrix::TCardCategoriesPage</name>
    <message>
        <source>Mark all</source>
        <translation>Tümünü işaretle</translation>
    </message>
    <message>
        <source>Unmark all</source>
        <translation>Tüm işaretleri kaldır</translation>
    </message>
    <message>
        <source>Before changes</source>
        <translation>Değişikliklerden önce</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Yeni kategori</translation>
    </message>
    <message>
        <source>Create a new category</source>
        <translation>Yeni bir kategori oluştur</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Yeni grup</translation>
    </message>
    <message>
        <source>Create a new category group</source>
        <translation>Yeni bir kategori grubu oluştur</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Modify existing category or category group</source>
        <translation>Mevcut kategoriyi veya kategori grubunu değiştir</translation>
    </message>
</context>
<context>
    <name>vendrix::TCopyProfileXX</name>
    <message>
        <source>There have not been selected some profile values.<byte value="xd"/>Select less one profile value.</source>
        <translation>Hiçbir profil değeri seçilmedi.<byte value="xd"/>En az bir profil değeri seçin.</translation>
    </message>
    <message>
        <source>Profile has been succesfully copied to %0:d link(s)<byte value="xd"/>
%1:d link(s) are in use by another application</source>
        <translation>Profil %0:d bağlantıya kopyalandı<byte value="xd"/>
%1:d bağlantı başka bir uygulama tarafından kullanılıyor</translation>
    </message>
    <message>
        <source>Profile has been succesfully copied to all link(s)</source>
        <translation>Profil tüm bağlantılara kopyalandı</translation>
    </message>
    <message>
        <source>Profile has been succesfully copied</source>
        <translation>Profil kopyalandı</translation>
    </message>
    <message>
        <source>You cannot multi-profile these links<byte value="xd"/>
Not all of them are DownLinks</source>
        <translation>Profil bu bağlantıların hepsine kopyalanamaz<byte value="xd"/>
Hepsi alt bağlantı değil</translation>
    </message>
</context>
<context>
    <name>vendrix::TCopyProfileForm</name>
    <message>
        <source>Copy profile</source>
        <translation>Profili kopyala</translation>
    </message>
    <message>
        <source>Copy profile from</source>
        <translation>Profili şuradan kopyala</translation>
    </message>
    <message>
        <source>Copy profile from </source>
        <translation>Profili şuradan kopyala: </translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notlar</translation>
    </message>
    <message>
        <source>append</source>
        <translation>ekle</translation>
    </message>
    <message>
        <source>replace</source>
        <translation>değiştir</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Ürünler</translation>
    </message>
    <message>
        <source>Nextproducts and date next product</source>
        <translation>Sonraki ürünler ve sonraki ürün tarihi</translation>
    </message>
    <message>
        <source>Allotments</source>
        <translation>Kontenjanlar</translation>
    </message>
    <message>
        <source>Paymentterm, currency and creditmax</source>
        <translation>Ödeme vadesi, para birimi ve kredi limiti</translation>
    </message>
    <message>
        <source>Discount rates and provision terms</source>
        <translation>İndirim oranları ve komisyon koşulları</translation>
    </message>
    <message>
        <source>IATA number</source>
        <translation>IATA numarası</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategoriler</translation>
    </message>
    <message>
        <source>Debtor number</source>
        <translation>Borçlu numarası</translation>
    </message>
    <message>
        <source>E-mail and homepage</source>
        <translation>E-posta ve ana sayfa</translation>
    </message>
    <message>
        <source>Company number</source>
        <translation>Şirket numarası</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Ekler</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Bayraklar</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tümünü seç</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Tümünü temizle</translation>
    </message>
    <message>
        <source> Copy profile to </source>
        <translation> Profili şuraya kopyala </translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Misafir</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Şirket</translation>
    </message>
    <message>
        <source>Company Corp.</source>
        <translation>Şirketler grubu</translation>
    </message>
    <message>
        <source>Agency</source>
        <translation>Acente</translation>
    </message>
    <message>
        <source>Agency Corp.</source>
        <translation>Acente grubu</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Temsilci</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Split bill</source>
        <translation>Bölünmüş hesap</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Pazar segmenti</translation>
    </message>
    <message>
        <source>Point of sale</source>
        <translation>Satış noktası</translation>
    </message>
    <message>
        <source>Purpose code</source>
        <translation>Amaç kodu</translation>
    </message>
    <message>
        <source>Guest type</source>
        <translation>Misafir türü</translation>
    </message>
</context>
<context>
    <name>vendrix::TTableChairXX</name>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>TableNumber or chairnumber should bee greater then 0</source>
        <translation>Masa numarası veya sandalye numarası 0'dan büyük olmalı</translation>
    </message>
    <message>
        <source>Please choose a hotel for the table </source>
        <translation>Lütfen masa için bir otel seçin </translation>
    </message>
    <message>
        <source>Only LUMIVERT Login can create/edit tables on other hotels than the currently logged on one </source>
        <translation>Yalnızca LUMIVERT girişi, oturum açılmış olandan başka otellerde masa oluşturabilir/düzenleyebilir </translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmTableChair</name>
    <message>
        <source> New Table / Chair</source>
        <translation> Yeni masa / sandalye</translation>
    </message>
    <message>
        <source>Table fields </source>
        <translation>Masa alanları </translation>
    </message>
    <message>
        <source>Hotel:</source>
        <translation>Otel:</translation>
    </message>
    <message>
        <source>Table type:</source>
        <translation>Masa türü:</translation>
    </message>
    <message>
        <source>TableNumber:</source>
        <translation>Masa numarası:</translation>
    </message>
    <message>
        <source>ChairNumber:</source>
        <translation>Sandalye numarası:</translation>
    </message>
    <message>
        <source>Table name:</source>
        <translation>Masa adı:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Renk:</translation>
    </message>
    <message>
        <source>Pax:</source>
        <translation>Kişi:</translation>
    </message>
    <message>
        <source>= required</source>
        <translation>= zorunlu</translation>
    </message>
    <message>
        <source>Link table to other tables</source>
        <translation>Masayı diğer masalara bağla</translation>
    </message>
    <message>
        <source>&lt;Linked tables&gt;</source>
        <translation>&lt;Bağlı masalar&gt;</translation>
    </message>
    <message>
        <source>Save/Close</source>
        <translation>Kaydet/Kapat</translation>
    </message>
    <message>
        <source>Save reservation and close form</source>
        <translation>Rezervasyonu kaydet ve formu kapat</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal</translation>
    </message>
    <message>
        <source>Cancel changes and close form</source>
        <translation>Değişiklikleri iptal et ve formu kapat</translation>
    </message>
    <message>
        <source>Change table / chair</source>
        <translation>Masayı / sandalyeyi değiştir</translation>
    </message>
    <message>
        <source>New table / chair</source>
        <translation>Yeni masa / sandalye</translation>
    </message>
    <message>
        <source>O&amp;pen tables/Chairs</source>
        <translation>Açık masalar/san&amp;dalyeler</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormCopyTables</name>
    <message>
        <source>Copy tables to other day</source>
        <translation>Masaları başka güne kopyala</translation>
    </message>
    <message>
        <source>Copy tables to period</source>
        <translation>Masaları döneme kopyala</translation>
    </message>
    <message>
        <source> Choose dates </source>
        <translation> Tarihleri seçin </translation>
    </message>
    <message>
        <source>Keep existing tables on target day:</source>
        <translation>Hedef gündeki mevcut masaları koru:</translation>
    </message>
    <message>
        <source>Source date:</source>
        <translation>Kaynak tarih:</translation>
    </message>
    <message>
        <source>Target date:</source>
        <translation>Hedef tarih:</translation>
    </message>
    <message>
        <source> (only if the above option is not checked)</source>
        <translation> (yalnızca yukarıdaki seçenek işaretli değilse)</translation>
    </message>
    <message>
        <source>Note: If a table on target day does not exist on source day, allocated bookings to it will be deallocated</source>
        <translation>Not: Hedef gündeki bir masa kaynak günde yoksa, ona atanmış rezervasyonların ataması kaldırılır</translation>
    </message>
    <message>
        <source>Save/Close</source>
        <translation>Kaydet/Kapat</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal</translation>
    </message>
</context>
<context>
    <name>vendrix::TSearchCriteriaCardRead</name>
    <message>
        <source>Key not assigned to any reservation</source>
        <translation>Anahtar hiçbir rezervasyona atanmamış</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmSearchCriteriaProduct</name>
    <message>
        <source>Orvanta</source>
        <translation>Orvanta</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Çevrimiçi</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Süresi dolmuş</translation>
    </message>
    <message>
        <source>All products</source>
        <translation>Tüm ürünler</translation>
    </message>
    <message>
        <source>Product Kind:</source>
        <translation>Ürün çeşidi:</translation>
    </message>
    <message>
        <source>Include products:</source>
        <translation>Dahil edilecek ürünler:</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Ürün adı</translation>
    </message>
    <message>
        <source>Overnight</source>
        <translation>Konaklama</translation>
    </message>
    <message>
        <source>Day product</source>
        <translation>Günlük ürün</translation>
    </message>
    <message>
        <source>Pension Type</source>
        <translation>Pansiyon tipi</translation>
    </message>
    <message>
        <source>Product Type</source>
        <translation>Ürün tipi</translation>
    </message>
    <message>
        <source>Product Sub Type</source>
        <translation>Ürün alt tipi</translation>
    </message>
    <message>
        <source>Packet name</source>
        <translation>Paket adı</translation>
    </message>
    <message>
        <source>Include products</source>
        <translation>Dahil edilecek ürünler</translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation>Yeniden hesapla</translation>
    </message>
    <message>
        <source>Onl. Priority</source>
        <translation>Çevrimiçi öncelik</translation>
    </message>
    <message>
        <source>Edit priority (sorting) of products in online availability searches</source>
        <translation>Çevrimiçi müsaitlik aramalarında ürünlerin önceliğini (sıralamasını) düzenle</translation>
    </message>
    <message>
        <source>Find %1</source>
        <translation>%1 bul</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Ürün</translation>
    </message>
    <message>
        <source>Product info</source>
        <translation>Ürün bilgisi</translation>
    </message>
    <message>
        <source>Do you wish to recalculate prices for all future arriving reservations?<byte value="xd"/><byte value="xd"/>You should close all active Orvanta programs before choosing Yes!</source>
        <translation>Gelecekte gelecek tüm rezervasyonların fiyatlarını yeniden hesaplamak istiyor musunuz?<byte value="xd"/><byte value="xd"/>Evet'i seçmeden önce tüm etkin Orvanta programlarını kapatmalısınız!</translation>
    </message>
    <message>
        <source>Recalculating prices...</source>
        <translation>Fiyatlar yeniden hesaplanıyor...</translation>
    </message>
</context>
<context>
    <name>vendrix::TformSearchResultProduct</name>
    <message>
        <source>Search Result - %s</source>
        <translation>Arama sonucu - %s</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Ürün</translation>
    </message>
    <message>
        <source>Show deleted</source>
        <translation>Silinenleri göster</translation>
    </message>
    <message>
        <source>Online priority</source>
        <translation>Çevrimiçi öncelik</translation>
    </message>
</context>
<context>
    <name>vendrix::TArrangementUtilsMX</name>
    <message>
        <source>The arrangement lines of reservation %1 were not made anew: %2</source>
        <translation>%1 numaralı rezervasyonun düzenleme satırları yeniden oluşturulmadı: %2</translation>
    </message>
    <message>
        <source>The arrangement lines of reservation %1 were not made anew: %2 at %3 is making them anew.</source>
        <translation>%1 numaralı rezervasyonun düzenleme satırları yeniden oluşturulmadı: %3 konumundaki %2 onları yeniden oluşturuyor.</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmOpenTC</name>
    <message>
        <source>Open tables/Chairs</source>
        <translation>Açık masalar/sandalyeler</translation>
    </message>
    <message>
        <source>Table name</source>
        <translation>Masa adı</translation>
    </message>
    <message>
        <source>Chair name</source>
        <translation>Sandalye adı</translation>
    </message>
    <message>
        <source>Start Date/Time</source>
        <translation>Başlangıç tarihi/saati</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal</translation>
    </message>
</context>
<context>
    <name>vendrix::TCardContactsPage</name>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Kullanıcı</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Öncelik</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Otel</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Ref.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Allocated</source>
        <translation>Atanan</translation>
    </message>
    <message>
        <source>Booked</source>
        <translation>Rezerve</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Varış</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Ayrılış</translation>
    </message>
    <message>
        <source>Halls</source>
        <translation>Salonlar</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Odalar</translation>
    </message>
    <message>
        <source>Adults</source>
        <translation>Yetişkinler</translation>
    </message>
    <message>
        <source>Ch. 1</source>
        <translation>Ç. 1</translation>
    </message>
    <message>
        <source>Ch. 2</source>
        <translation>Ç. 2</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Ürün</translation>
    </message>
    <message>
        <source>Log no.</source>
        <translation>Kayıt no.</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>İşlem</translation>
    </message>
    <message>
        <source>Zoom current page</source>
        <translation>Geçerli sayfayı yakınlaştır</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>Make new followup</source>
        <translation>Yeni takip oluştur</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Removes followup</source>
        <translation>Takibi kaldırır</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Tamamlandı</translation>
    </message>
    <message>
        <source>Complete selected followup</source>
        <translation>Seçili takibi tamamla</translation>
    </message>
    <message>
        <source>ToDo list</source>
        <translation>Yapılacaklar listesi</translation>
    </message>
    <message>
        <source>Reservations</source>
        <translation>Rezervasyonlar</translation>
    </message>
    <message>
        <source>Customer log</source>
        <translation>Müşteri kaydı</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmHostelers</name>
    <message>
        <source>Hostel members</source>
        <translation>Hostel üyeleri</translation>
    </message>
    <message>
        <source>Hostel ID</source>
        <translation>Hostel kimliği</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Address 1</source>
        <translation>Adres 1</translation>
    </message>
    <message>
        <source>Address 2</source>
        <translation>Adres 2</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Şehir</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>E-posta</translation>
    </message>
    <message>
        <source>Landline</source>
        <translation>Sabit hat</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Cep telefonu</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Ülke</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal</translation>
    </message>
</context>
<context>
    <name>vendrix::TRichEditViewForm</name>
    <message>
        <source>Viewer</source>
        <translation>Görüntüleyici</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>The file %1 was not found</source>
        <translation>%1 dosyası bulunamadı</translation>
    </message>
</context>
<context>
    <name>vendrix::TCardHeaderLists</name>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Yok&gt;</translation>
    </message>
</context>
<context>
    <name>TMemQueryTable</name>
    <message>
        <source>%1 must be a list of whole numbers, not &quot;%2&quot;.</source>
        <translation>%1 tam sayılardan oluşan bir liste olmalıdır, &quot;%2&quot; değil.</translation>
    </message>
</context>
<context>
    <name>TArrangementQuery</name>
    <message>
        <source>%1 must be a time of day (hh:mm), not &quot;%2&quot;.</source>
        <translation>%1 günün bir saati (ss:dd) olmalıdır, &quot;%2&quot; değil.</translation>
    </message>
    <message>
        <source>The sum of %1 is too large: %2.</source>
        <translation>%1 toplamı çok büyük: %2.</translation>
    </message>
</context>
<context>
    <name>vendrix::TBWCorporateLookup</name>
    <message>
        <source>Zavu Vizidiv Corporate lookup</source>
        <translation>Zavu Vizidiv kurumsal arama</translation>
    </message>
    <message>
        <source>Corporate ID:</source>
        <translation>Kurum kimliği:</translation>
    </message>
    <message>
        <source>Corporate name:</source>
        <translation>Kurum adı:</translation>
    </message>
    <message>
        <source>Either corporate ID of corporate name must be filled out.</source>
        <translation>Kurum kimliği ya da kurum adı doldurulmalıdır.</translation>
    </message>
    <message>
        <source>Error: %1 %2</source>
        <translation>Hata: %1 %2</translation>
    </message>
</context>
<context>
    <name>vendrix::TBWRBasicForm</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>Do you want to attach the found member to the guest or replace the guest with the found member?</source>
        <translation>Bulunan üyeyi misafire bağlamak mı, yoksa misafiri bulunan üyeyle değiştirmek mi istiyorsunuz?</translation>
    </message>
    <message>
        <source>Press 'Yes' to attach.</source>
        <translation>Bağlamak için 'Evet'e basın.</translation>
    </message>
    <message>
        <source>Press 'No' to replace.</source>
        <translation>Değiştirmek için 'Hayır'a basın.</translation>
    </message>
</context>
<context>
    <name>vendrix::TBWRLookup</name>
    <message>
        <source>Zavu Vizidiv Reward lookup</source>
        <translation>Zavu Vizidiv Rewards araması</translation>
    </message>
    <message>
        <source>Lookup Option</source>
        <translation>Arama seçeneği</translation>
    </message>
    <message>
        <source>Rewards number</source>
        <translation>Rewards numarası</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>E-posta adresi</translation>
    </message>
    <message>
        <source>Name/City</source>
        <translation>Ad/şehir</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Soyad</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Şehir</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Eyalet</translation>
    </message>
    <message>
        <source>Postal code</source>
        <translation>Posta kodu</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Ülke</translation>
    </message>
    <message>
        <source>Club code</source>
        <translation>Kulüp kodu</translation>
    </message>
    <message>
        <source>Search type</source>
        <translation>Arama türü</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Tam eşleşme</translation>
    </message>
    <message>
        <source>Begins with</source>
        <translation>İle başlar</translation>
    </message>
    <message>
        <source>= Required</source>
        <translation>= Zorunlu</translation>
    </message>
    <message>
        <source>Wrong format of Rewards number.</source>
        <translation>Rewards numarasının biçimi yanlış.</translation>
    </message>
    <message>
        <source>%1 not valid.</source>
        <translation>%1 geçerli değil.</translation>
    </message>
    <message>
        <source>%1 is required.</source>
        <translation>%1 zorunludur.</translation>
    </message>
    <message>
        <source>%1 must be at least 3 characters long</source>
        <translation>%1 en az 3 karakter uzunluğunda olmalıdır</translation>
    </message>
    <message>
        <source>Lookup not yet finish. Do you want to wait for a response?</source>
        <translation>Arama henüz bitmedi. Yanıt beklemek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Error: %1 %2</source>
        <translation>Hata: %1 %2</translation>
    </message>
    <message>
        <source>Sorry, no items meet the search criteria.</source>
        <translation>Üzgünüz, arama ölçütlerine uyan kayıt yok.</translation>
    </message>
</context>
<context>
    <name>vendrix::TLoyaltyListForm</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
</context>
<context>
    <name>vendrix::TBWRLookupResult</name>
    <message>
        <source>Search result - Zavu Vizidiv Rewards</source>
        <translation>Arama sonucu - Zavu Vizidiv Rewards</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Rewards number</source>
        <translation>Rewards numarası</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Seviye</translation>
    </message>
    <message>
        <source>Corporate ID</source>
        <translation>Kurum kimliği</translation>
    </message>
    <message>
        <source>Corporate name</source>
        <translation>Kurum adı</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Soyad</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Postal code</source>
        <translation>Posta kodu</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Şehir</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Ülke</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>E-posta adresi</translation>
    </message>
    <message>
        <source>Rate code</source>
        <translation>Fiyat kodu</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>İndirim</translation>
    </message>
</context>
<context>
    <name>vendrix::TbwrEnrollment</name>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Zavu Vizidiv Reward enrollment</source>
        <translation>Zavu Vizidiv Rewards üyelik kaydı</translation>
    </message>
    <message>
        <source>FDI:</source>
        <translation>Resepsiyon kimliği:</translation>
    </message>
    <message>
        <source>Name   </source>
        <translation>Ad   </translation>
    </message>
    <message>
        <source>Prefix:</source>
        <translation>Unvan:</translation>
    </message>
    <message>
        <source>Given:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Middle:</source>
        <translation>İkinci ad:</translation>
    </message>
    <message>
        <source>Sur:</source>
        <translation>Soyad:</translation>
    </message>
    <message>
        <source>Suffix:</source>
        <translation>Ek:</translation>
    </message>
    <message>
        <source>Email   </source>
        <translation>E-posta   </translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Ev</translation>
    </message>
    <message>
        <source>Business</source>
        <translation>İş</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Diğer</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tür:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adres:</translation>
    </message>
    <message>
        <source>Email offers   </source>
        <translation>E-posta teklifleri   </translation>
    </message>
    <message>
        <source>Mail offers   </source>
        <translation>Posta teklifleri   </translation>
    </message>
    <message>
        <source>Phone   </source>
        <translation>Telefon   </translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Cep</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Faks</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Numara:</translation>
    </message>
    <message>
        <source>Allow text message:</source>
        <translation>SMS'e izin ver:</translation>
    </message>
    <message>
        <source>Address   </source>
        <translation>Adres   </translation>
    </message>
    <message>
        <source>Busi. Title</source>
        <translation>Unvanı</translation>
    </message>
    <message>
        <source>Comp. Name:</source>
        <translation>Şirket adı:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Ülke:</translation>
    </message>
    <message>
        <source>Zip code:</source>
        <translation>Posta kodu:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Eyalet:</translation>
    </message>
    <message>
        <source>Enrollment type   </source>
        <translation>Kazanım türü   </translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puan</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Mil</translation>
    </message>
    <message>
        <source>Affinity:</source>
        <translation>Bağlı program:</translation>
    </message>
    <message>
        <source>Other   </source>
        <translation>Diğer   </translation>
    </message>
    <message>
        <source>Show Promotions</source>
        <translation>Kampanyaları göster</translation>
    </message>
    <message>
        <source>Show list of possible promotions</source>
        <translation>Olası kampanyaların listesini göster</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>Doğum tarihi</translation>
    </message>
    <message>
        <source>%1 is required.</source>
        <translation>%1 zorunludur.</translation>
    </message>
    <message>
        <source>%1 %2 is required.</source>
        <translation>%1 %2 zorunludur.</translation>
    </message>
    <message>
        <source>Email address not valid.</source>
        <translation>E-posta adresi geçerli değil.</translation>
    </message>
    <message>
        <source>At least one address line is required.</source>
        <translation>En az bir adres satırı zorunludur.</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Şehir</translation>
    </message>
    <message>
        <source>Wrong format of Miles partner account.</source>
        <translation>Mil ortağı hesap numarasının biçimi yanlış.</translation>
    </message>
    <message>
        <source>Enrollment not yet finish. Do you want to wait for a response?</source>
        <translation>Üyelik kaydı henüz bitmedi. Yanıt beklemek istiyor musunuz?</translation>
    </message>
</context>
<context>
    <name>vendrix::TbwrReservationComponent</name>
    <message>
        <source>Zavu Vizidiv Rewards</source>
        <translation>Zavu Vizidiv Rewards</translation>
    </message>
    <message>
        <source>Waiting for the loyalty service...</source>
        <translation>Sadakat hizmeti bekleniyor...</translation>
    </message>
    <message>
        <source>Enrollment successfull.
Membership ID: %1
Loyalty level: %2</source>
        <translation>Üyelik kaydı başarılı.
Üyelik numarası: %1
Sadakat seviyesi: %2</translation>
    </message>
    <message>
        <source>A BWR member whit this email address already exists</source>
        <translation>Bu e-posta adresine sahip bir BWR üyesi zaten var</translation>
    </message>
    <message>
        <source>Do you wish to perform a lookup?</source>
        <translation>Arama yapmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Error: %1 %2</source>
        <translation>Hata: %1 %2</translation>
    </message>
</context>
<context>
    <name>vendrix::TbwrSpecialOffer</name>
    <message>
        <source>BWR Promotions</source>
        <translation>BWR kampanyaları</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Seçili</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Başlık</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Başlangıç tarihi</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>Bitiş tarihi</translation>
    </message>
    <message>
        <source>Register Date</source>
        <translation>Kayıt tarihi</translation>
    </message>
</context>
<context>
    <name>TSMSTags</name>
    <message>
        <source>Reference number</source>
        <translation>Referans numarası</translation>
    </message>
    <message>
        <source>Alt. Res. No.</source>
        <translation>Alt. rez. no.</translation>
    </message>
    <message>
        <source>Guest First Name</source>
        <translation>Misafir adı</translation>
    </message>
    <message>
        <source>Guest Last Name</source>
        <translation>Misafir soyadı</translation>
    </message>
    <message>
        <source>Guest email</source>
        <translation>Misafir e-postası</translation>
    </message>
    <message>
        <source>Is smoker</source>
        <translation>Sigara içiyor</translation>
    </message>
    <message>
        <source>Hotel name</source>
        <translation>Otel adı</translation>
    </message>
    <message>
        <source>Room number</source>
        <translation>Oda numarası</translation>
    </message>
    <message>
        <source>Arrival date</source>
        <translation>Geliş tarihi</translation>
    </message>
    <message>
        <source>Arrival time</source>
        <translation>Geliş saati</translation>
    </message>
    <message>
        <source>Departure date</source>
        <translation>Ayrılış tarihi</translation>
    </message>
    <message>
        <source>Departure time</source>
        <translation>Ayrılış saati</translation>
    </message>
    <message>
        <source>Company name</source>
        <translation>Firma adı</translation>
    </message>
    <message>
        <source>Agency name</source>
        <translation>Acente adı</translation>
    </message>
    <message>
        <source>Agent name</source>
        <translation>Temsilci adı</translation>
    </message>
    <message>
        <source>Login first name</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Login last name</source>
        <translation>Kullanıcı soyadı</translation>
    </message>
    <message>
        <source>Card code</source>
        <translation>Kart kodu</translation>
    </message>
    <message>
        <source>Adults</source>
        <translation>Yetişkinler</translation>
    </message>
    <message>
        <source>Children1</source>
        <translation>Çocuk1</translation>
    </message>
    <message>
        <source>Children2</source>
        <translation>Çocuk2</translation>
    </message>
    <message>
        <source>Total price</source>
        <translation>Toplam fiyat</translation>
    </message>
    <message>
        <source>Checkout link</source>
        <translation>Çıkış bağlantısı</translation>
    </message>
    <message>
        <source>Last 4 phone digits</source>
        <translation>Telefonun son 4 hanesi</translation>
    </message>
    <message>
        <source>Key pin code</source>
        <translation>Anahtar PIN kodu</translation>
    </message>
    <message>
        <source>Checkin Not Paid link</source>
        <translation>Girişte ödenmemiş bağlantısı</translation>
    </message>
    <message>
        <source>Checkout Not Paid link</source>
        <translation>Çıkışta ödenmemiş bağlantısı</translation>
    </message>
    <message>
        <source>Room name</source>
        <translation>Oda adı</translation>
    </message>
    <message>
        <source>Room description</source>
        <translation>Oda açıklaması</translation>
    </message>
    <message>
        <source>Reservation code</source>
        <translation>Rezervasyon kodu</translation>
    </message>
    <message>
        <source>Bill no.</source>
        <translation>Fatura no.</translation>
    </message>
    <message>
        <source>Ledger Not Paid Link.</source>
        <translation>Ödenmemiş fatura bağlantısı.</translation>
    </message>
    <message>
        <source>Hall arrival date</source>
        <translation>Salon geliş tarihi</translation>
    </message>
    <message>
        <source>Hall departure date</source>
        <translation>Salon ayrılış tarihi</translation>
    </message>
    <message>
        <source>Hall arrival time</source>
        <translation>Salon geliş saati</translation>
    </message>
    <message>
        <source>Hall departure time</source>
        <translation>Salon ayrılış saati</translation>
    </message>
    <message>
        <source>Company contact person</source>
        <translation>Firma irtibat kişisi</translation>
    </message>
    <message>
        <source>Hall total pax</source>
        <translation>Salon toplam kişi</translation>
    </message>
    <message>
        <source>Reg. Card Link</source>
        <translation>Kayıt kartı bağlantısı</translation>
    </message>
    <message>
        <source>Table arrival date</source>
        <translation>Masa geliş tarihi</translation>
    </message>
    <message>
        <source>Table departure date</source>
        <translation>Masa ayrılış tarihi</translation>
    </message>
    <message>
        <source>Table arrival time</source>
        <translation>Masa geliş saati</translation>
    </message>
    <message>
        <source>Table departure time</source>
        <translation>Masa ayrılış saati</translation>
    </message>
    <message>
        <source>Product description</source>
        <translation>Ürün açıklaması</translation>
    </message>
    <message>
        <source>&lt;Invalid tag&gt;</source>
        <translation>&lt;Geçersiz etiket&gt;</translation>
    </message>
</context>
<context>
    <name>TRtfTokenReader</name>
    <message>
        <source>The RTF groups do not balance at byte %1</source>
        <translation>RTF grupları %1. baytta dengeli değil</translation>
    </message>
    <message>
        <source>The text is no RTF document</source>
        <translation>Metin bir RTF belgesi değil</translation>
    </message>
</context>
<context>
    <name>TRtfMerge</name>
    <message>
        <source>%1 is no merge field</source>
        <translation>%1 bir birleştirme alanı değil</translation>
    </message>
    <message>
        <source>A merge field is not closed in the same run of text: %1</source>
        <translation>Bir birleştirme alanı aynı metin parçasında kapatılmamış: %1</translation>
    </message>
    <message>
        <source>&lt;&lt;endscan&gt;&gt; has no &lt;&lt;scan&gt;&gt; in the same group</source>
        <translation>&lt;&lt;endscan&gt;&gt; için aynı grupta &lt;&lt;scan&gt;&gt; yok</translation>
    </message>
    <message>
        <source>&lt;&lt;scan %1&gt;&gt; is not closed by &lt;&lt;endscan&gt;&gt; in the same group</source>
        <translation>&lt;&lt;scan %1&gt;&gt; aynı grupta &lt;&lt;endscan&gt;&gt; ile kapatılmamış</translation>
    </message>
    <message>
        <source>The template names the unknown dataset %1</source>
        <translation>Şablon bilinmeyen %1 veri kümesini adlandırıyor</translation>
    </message>
    <message>
        <source>The template names the unknown field %1.%2</source>
        <translation>Şablon bilinmeyen %1.%2 alanını adlandırıyor</translation>
    </message>
    <message>
        <source>The template names the unknown variable %1</source>
        <translation>Şablon bilinmeyen %1 değişkenini adlandırıyor</translation>
    </message>
    <message>
        <source>The template calls the unknown function %1</source>
        <translation>Şablon bilinmeyen %1 işlevini çağırıyor</translation>
    </message>
    <message>
        <source>%1 takes %2 to %3 arguments, the template gives %4</source>
        <translation>%1 %2 ile %3 arasında bağımsız değişken alır, şablon %4 veriyor</translation>
    </message>
</context>
<context>
    <name>TLetterBase</name>
    <message>
        <source>Template doesn&apos;t fit Orvanta data</source>
        <translation>Şablon Orvanta verilerine uymuyor</translation>
    </message>
</context>
<context>
    <name>vendrix::TMailAddressCheck</name>
    <message>
        <source>No mail module is installed</source>
        <translation>Kurulu bir e-posta modülü yok</translation>
    </message>
    <message>
        <source>The typed in mail address is not valid&#xd;
&#xd;
Please enter a valid mail address&#xd;
 - or remove mail address</source>
        <translation>Girilen e-posta adresi geçerli değil&#xd;
&#xd;
Lütfen geçerli bir e-posta adresi girin&#xd;
 - veya e-posta adresini kaldırın</translation>
    </message>
    <message>
        <source>The typed in mail address domain&#xd;
(text following @)&#xd;
is apparently not valid&#xd;
&#xd;
Continue anyway?</source>
        <translation>Girilen e-posta adresinin alan adı&#xd;
(@ işaretinden sonraki metin)&#xd;
görünüşe göre geçerli değil&#xd;
&#xd;
Yine de devam edilsin mi?</translation>
    </message>
    <message>
        <source>The typed in mail address&#xd;
is already assigned to %1 %2&#xd;
&#xd;
Please enter another mail address&#xd;
 - or remove mail address</source>
        <translation>Girilen e-posta adresi&#xd;
zaten %1 %2 için kayıtlı&#xd;
&#xd;
Lütfen başka bir e-posta adresi girin&#xd;
 - veya e-posta adresini kaldırın</translation>
    </message>
</context>
<context>
    <name>vendrix::TUniversalSMSTagResolver</name>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
</context>
<context>
    <name>vendrix::TOrvantaEmailerEditorForm</name>
    <message>
        <source>Orvanta Email Editor</source>
        <translation>Orvanta E-posta Düzenleyici</translation>
    </message>
    <message>
        <source>&amp;Attach a file</source>
        <translation>&amp;Dosya ekle</translation>
    </message>
    <message>
        <source>Attach a file</source>
        <translation>Dosya ekle</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Mail from</source>
        <translation>Gönderen</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Alıcılar</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Konu</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mesaj</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Ekler</translation>
    </message>
</context>
<context>
    <name>vendrix::TOrvantaEmailerProgressForm</name>
    <message>
        <source>Sending email...</source>
        <translation>E-posta gönderiliyor...</translation>
    </message>
    <message>
        <source>Please wait for the transmission  to finish.</source>
        <translation>Lütfen aktarımın bitmesini bekleyin.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>İlerleme</translation>
    </message>
</context>
<context>
    <name>vendrix::TColumnCustomizeForm</name>
    <message>
        <source>Customize columns</source>
        <translation>Sütunları özelleştir</translation>
    </message>
    <message>
        <source>Tick the columns to show:</source>
        <translation>Gösterilecek sütunları işaretleyin:</translation>
    </message>
    <message>
        <source>Show &amp;all</source>
        <translation>&amp;Tümünü göster</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
</context>
<context>
    <name>TSMSService</name>
    <message>
        <source>Needs the gateway library ShortTextMessage in the folder of the program files. See www.eurobate.se.</source>
        <translation>Program dosyalarının klasöründe ShortTextMessage ağ geçidi kitaplığı gerekir. Bkz. www.eurobate.se.</translation>
    </message>
    <message>
        <source>Unable to load ShortTextMessage.dll</source>
        <translation>ShortTextMessage.dll yüklenemiyor</translation>
    </message>
    <message>
        <source>Built into the system, needs no library. See www.linkmobility.com.</source>
        <translation>Sisteme yerleşiktir, kitaplık gerektirmez. Bkz. www.linkmobility.com.</translation>
    </message>
    <message>
        <source>Built into the system, needs no library. See www.linkmobility.dk.</source>
        <translation>Sisteme yerleşiktir, kitaplık gerektirmez. Bkz. www.linkmobility.dk.</translation>
    </message>
    <message>
        <source>Built into the system, needs no library. The ports 80, 8080 and 8081 can be used; 80 is preferred. See www.coolsms.dk.</source>
        <translation>Sisteme yerleşiktir, kitaplık gerektirmez. 80, 8080 ve 8081 bağlantı noktaları kullanılabilir; 80 tercih edilir. Bkz. www.coolsms.dk.</translation>
    </message>
    <message>
        <source>Built into the system, needs no library. See www.smsteknik.se.</source>
        <translation>Sisteme yerleşiktir, kitaplık gerektirmez. Bkz. www.smsteknik.se.</translation>
    </message>
    <message>
        <source>Dummy interface for internal use to test the SMS module without sending an actual SMS. No setup required for obvious reasons. No actual provider is involved.</source>
        <translation>SMS modülünü gerçek bir SMS göndermeden denemek için dahili kullanıma yönelik deneme arabirimi. Açık nedenlerle kurulum gerekmez. Gerçek bir sağlayıcı yoktur.</translation>
    </message>
    <message>
        <source>Phone number is missing</source>
        <translation>Telefon numarası eksik</translation>
    </message>
    <message>
        <source>The receiver&apos;s number &quot;%1&quot; may hold only digits after an optional &quot;+&quot;</source>
        <translation>Alıcının &quot;%1&quot; numarası isteğe bağlı bir &quot;+&quot; işaretinden sonra yalnızca rakam içerebilir</translation>
    </message>
    <message>
        <source>The SMS gateway is refused: plain HTTP is not allowed for this hotel</source>
        <translation>SMS ağ geçidi reddedildi: bu otel için düz HTTP&apos;ye izin verilmiyor</translation>
    </message>
    <message>
        <source>The SMS gateway could not be reached: %1</source>
        <translation>SMS ağ geçidine ulaşılamadı: %1</translation>
    </message>
    <message>
        <source>No SMS Service class found</source>
        <translation>SMS hizmet sınıfı bulunamadı</translation>
    </message>
    <message>
        <source>SMS: Tel: (%1)%2. Msg: %3 Status: %4.</source>
        <translation>SMS: Tel: (%1)%2. Mesaj: %3 Durum: %4.</translation>
    </message>
    <message>
        <source>Error - Was not send</source>
        <translation>Hata - Gönderilmedi</translation>
    </message>
    <message>
        <source>OK - Was send</source>
        <translation>Tamam - Gönderildi</translation>
    </message>
    <message>
        <source>The SMS gateway gave no answer (%1): whether it sent the message is not known</source>
        <translation>SMS ağ geçidi yanıt vermedi (%1): mesajı gönderip göndermediği bilinmiyor</translation>
    </message>
    <message>
        <source>Not known - check at the gateway before sending again</source>
        <translation>Bilinmiyor - yeniden göndermeden önce ağ geçidinde kontrol edin</translation>
    </message>
</context>
<context>
    <name>vendrix::TOnlinePaymentModule</name>
    <message>
        <source>The payment gateway did not answer, and whether it moved the money is not known; check the payment at the gateway before trying again: %1</source>
        <translation>Ödeme ağ geçidi yanıt vermedi ve parayı aktarıp aktarmadığı bilinmiyor; yeniden denemeden önce ödemeyi ağ geçidinde kontrol edin: %1</translation>
    </message>
    <message>
        <source>The payment gateway did not answer and shows nothing done: %1</source>
        <translation>Ödeme ağ geçidi yanıt vermedi ve hiçbir işlem göstermiyor: %1</translation>
    </message>
    <message>
        <source>The payment gateway refunded %1 of %2</source>
        <translation>Ödeme ağ geçidi %2 tutarının %1 kadarını iade etti</translation>
    </message>
    <message>
        <source>Whether the payment gateway moved the money is not known; check the payment at the gateway before trying again: %1</source>
        <translation>Ödeme ağ geçidinin parayı aktarıp aktarmadığı bilinmiyor; yeniden denemeden önce ödemeyi ağ geçidinde kontrol edin: %1</translation>
    </message>
    <message>
        <source>The payment gateway answered that it captured the payment, but its books show nothing was captured</source>
        <translation>Ödeme ağ geçidi ödemeyi tahsil ettiğini yanıtladı, ancak kayıtları hiçbir şeyin tahsil edilmediğini gösteriyor</translation>
    </message>
    <message>
        <source>The payment gateway answered that it refunded the payment, but its books show nothing was refunded</source>
        <translation>Ödeme ağ geçidi ödemeyi iade ettiğini yanıtladı, ancak kayıtları hiçbir şeyin iade edilmediğini gösteriyor</translation>
    </message>
</context>
<context>
    <name>TOTATypeMappingMX</name>
    <message>
        <source>Alias is required</source>
        <translation>Takma ad gereklidir</translation>
    </message>
    <message>
        <source>Local code is required</source>
        <translation>Yerel kod gereklidir</translation>
    </message>
    <message>
        <source>The channel code &quot;%1&quot; is mapped more than once</source>
        <translation>&quot;%1&quot; kanal kodu birden fazla kez eşlenmiş</translation>
    </message>
</context>
<context>
    <name>TSMSTemplateSendStateDialog</name>
    <message>
        <source>All of your SMS&apos;s has been sent.</source>
        <translation>Tüm SMS&apos;leriniz gönderildi.</translation>
    </message>
    <message>
        <source>None of your SMS&apos;s has been sent.</source>
        <translation>SMS&apos;lerinizin hiçbiri gönderilmedi.</translation>
    </message>
    <message>
        <source>Some of your SMS&apos;s could no be sent.</source>
        <translation>SMS&apos;lerinizin bazıları gönderilemedi.</translation>
    </message>
    <message>
        <source>Detail status cannot be shown.</source>
        <translation>Ayrıntılı durum gösterilemiyor.</translation>
    </message>
    <message>
        <source>There were no error&apos;s detected.</source>
        <translation>Hata bulunmadı.</translation>
    </message>
    <message>
        <source>There was %1 SMS&apos;s where tags were blank.</source>
        <translation>%1 SMS&apos;te etiketler boştu.</translation>
    </message>
    <message>
        <source>There was %1 SMS&apos;s that couldn&apos;t be built.</source>
        <translation>%1 SMS oluşturulamadı.</translation>
    </message>
    <message>
        <source>There was %1 SMS&apos;s that couldn&apos;t be sent.</source>
        <translation>%1 SMS gönderilemedi.</translation>
    </message>
    <message>
        <source>Blank tag</source>
        <translation>Boş etiket</translation>
    </message>
    <message>
        <source>Parse error</source>
        <translation>Ayrıştırma hatası</translation>
    </message>
    <message>
        <source>Send error</source>
        <translation>Gönderme hatası</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>There was %1 SMS&apos;s that the gateway did not answer for: check at the gateway whether they were sent before sending them again.</source>
        <translation>%1 SMS için ağ geçidi yanıt vermedi: yeniden göndermeden önce gönderilip gönderilmediklerini ağ geçidinde kontrol edin.</translation>
    </message>
    <message>
        <source>Not known</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Whether all of your SMS&apos;s were sent is not known: the gateway did not answer for some of them.</source>
        <translation>Tüm SMS&apos;lerinizin gönderilip gönderilmediği bilinmiyor: ağ geçidi bazıları için yanıt vermedi.</translation>
    </message>
</context>
<context>
    <name>TSMSTemplateDialog</name>
    <message>
        <source>You have no right to send text messages to a group of guests.</source>
        <translation>Bir misafir grubuna SMS gönderme yetkiniz yok.</translation>
    </message>
    <message>
        <source>Informational</source>
        <translation>Bilgilendirme</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Varış</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Ayrılış</translation>
    </message>
    <message>
        <source>Check-out</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Table booking</source>
        <translation>Masa rezervasyonu</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>&lt;Invalid tag&gt;</source>
        <translation>&lt;Geçersiz etiket&gt;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the standard SMS alphabet: the text is sent as Unicode.</source>
        <translation>&quot;%1&quot; standart SMS alfabesinde yok: metin Unicode olarak gönderilir.</translation>
    </message>
    <message>
        <source>Template name is missing</source>
        <translation>Şablon adı eksik</translation>
    </message>
    <message>
        <source>A template contains non-standard SMS characters!<byte value="xd"/>
<byte value="xd"/>
This will likely increase the cost of sending a SMS.<byte value="xd"/>
<byte value="xd"/>
Do you wish to save the template anyway?</source>
        <translation>Bir şablon standart olmayan SMS karakterleri içeriyor!&#xd;
&#xd;
Bu büyük olasılıkla SMS gönderme maliyetini artıracaktır.&#xd;
&#xd;
Şablonu yine de kaydetmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Are you sure you want to send %1 SMS&apos;s?</source>
        <translation>%1 SMS göndermek istediğinizden emin misiniz?</translation>
    </message>
</context>
<context>
    <name>vendrix::TSMSTemplateSendStateDialog</name>
    <message>
        <source>SMS Send state</source>
        <translation>SMS gönderim durumu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>&amp;Print report</source>
        <translation>Raporu &amp;yazdır</translation>
    </message>
    <message>
        <source>To see SMS Details,</source>
        <translation>SMS ayrıntılarını görmek için</translation>
    </message>
    <message>
        <source>click here.</source>
        <translation>buraya tıklayın.</translation>
    </message>
    <message>
        <source>To hide SMS details,</source>
        <translation>SMS ayrıntılarını gizlemek için</translation>
    </message>
    <message>
        <source>Click here.</source>
        <translation>Buraya tıklayın.</translation>
    </message>
    <message>
        <source>Country#</source>
        <translation>Ülke#</translation>
    </message>
    <message>
        <source>Phone no.</source>
        <translation>Telefon no.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Metin</translation>
    </message>
</context>
<context>
    <name>InterfaceRoutines</name>
    <message>
        <source>No key encoder is configured on this workstation</source>
        <translation>Bu iş istasyonunda yapılandırılmış bir anahtar kodlayıcı yok</translation>
    </message>
    <message>
        <source>The key encoder has no entry %1</source>
        <translation>Anahtar kodlayıcıda %1 giriş noktası yok</translation>
    </message>
    <message>
        <source>This workstation has no key puncher</source>
        <translation>Bu iş istasyonunun anahtar kartı yazıcısı yok</translation>
    </message>
    <message>
        <source>Room %1 has no key puncher</source>
        <translation>%1 numaralı odanın anahtar kartı yazıcısı yok</translation>
    </message>
    <message>
        <source>The key encoder made no key for room %1</source>
        <translation>Anahtar kodlayıcı %1 numaralı oda için anahtar yapmadı</translation>
    </message>
    <message>
        <source>You cannot create keys in a demo system! Change hotelsetting if you need to test.</source>
        <translation>Demo sistemde anahtar oluşturamazsınız! Test etmeniz gerekiyorsa otel ayarını değiştirin.</translation>
    </message>
    <message>
        <source>Interface is called with an expire date which is before the execute date! (%1&lt;%2)</source>
        <translation>Arayüz, yürütme tarihinden önceki bir bitiş tarihiyle çağrıldı! (%1&lt;%2)</translation>
    </message>
    <message>
        <source>Room %1 is not on the %2 key system</source>
        <translation>%1 numaralı oda %2 anahtar sisteminde değil</translation>
    </message>
    <message>
        <source>Method 'MakeKeyWithRetMsg_Addon' doesn't exists in DLLKeycard.dll. Please update dll to latest version</source>
        <translation>'MakeKeyWithRetMsg_Addon' yöntemi DLLKeycard.dll içinde yok. Lütfen dll'yi en son sürüme güncelleyin</translation>
    </message>
    <message>
        <source>Error code: %1. Error message: %2</source>
        <translation>Hata kodu: %1. Hata mesajı: %2</translation>
    </message>
    <message>
        <source>Interface errorcode: %1</source>
        <translation>Arayüz hata kodu: %1</translation>
    </message>
    <message>
        <source>No stay with a room for guest %1/%2</source>
        <translation>%1/%2 misafiri için odalı konaklama yok</translation>
    </message>
    <message>
        <source>You can only send PayTV messages to rooms where reservation is inhouse!</source>
        <translation>PayTV mesajlarını yalnızca rezervasyonun konaklamada olduğu odalara gönderebilirsiniz!</translation>
    </message>
    <message>
        <source>Problem with open/close. Interface returned false!</source>
        <translation>Açma/kapama sorunu. Arayüz yanlış döndürdü!</translation>
    </message>
    <message>
        <source>Internet Access Error</source>
        <translation>İnternet Erişimi Hatası</translation>
    </message>
</context>
<context>
    <name>TKeySystemFX</name>
    <message>
        <source>Key card</source>
        <translation>Anahtar kartı</translation>
    </message>
    <message>
        <source>Roger</source>
        <translation>Roger</translation>
    </message>
    <message>
        <source>Tesa</source>
        <translation>Tesa</translation>
    </message>
    <message>
        <source>TimeLox</source>
        <translation>TimeLox</translation>
    </message>
</context>
<context>
    <name>vendrix::TLetterPdf</name>
    <message>
        <source>This kind of document cannot be converted to PDF: %1</source>
        <translation>Bu tür belge PDF&apos;ye dönüştürülemez: %1</translation>
    </message>
    <message>
        <source>No printer is installed</source>
        <translation>Yüklü yazıcı yok</translation>
    </message>
</context>
<context>
    <name>vendrix::TNewMailSender</name>
    <message>
        <source>Cannot convert document to PDF</source>
        <translation>Belge PDF'ye dönüştürülemiyor</translation>
    </message>
    <message>
        <source>Documents cannot be mailed: the mail route %1 is not known</source>
        <translation>Belgeler e-postayla gönderilemiyor: %1 e-posta yolu bilinmiyor</translation>
    </message>
</context>
<context>
    <name>vendrix::TLetter</name>
    <message>
        <source>Template doesn&apos;t fit Orvanta data</source>
        <translation>Şablon Orvanta verilerine uymuyor</translation>
    </message>
    <message>
        <source>Template doesn&apos;t fit reservation data</source>
        <translation>Şablon rezervasyon verilerine uymuyor</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmRichEditLetters</name>
    <message>
        <source>Confirmation letter</source>
        <translation>Onay mektubu</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Kaydet</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Yazdır</translation>
    </message>
    <message>
        <source>No text to print</source>
        <translation>Yazdırılacak metin yok</translation>
    </message>
    <message>
        <source>The document has no file name</source>
        <translation>Belgenin dosya adı yok</translation>
    </message>
    <message>
        <source>The letter could not be saved: %1<byte value="xd"/>
The window stays open so that the changes are not lost</source>
        <translation>Mektup kaydedilemedi: %1&#xd;
Değişiklikler kaybolmasın diye pencere açık kalıyor</translation>
    </message>
    <message>
        <source>The letter editor could not open the document</source>
        <translation>Mektup düzenleyicisi belgeyi açamadı</translation>
    </message>
    <message>
        <source>The document could not be copied to the work folder</source>
        <translation>Belge çalışma klasörüne kopyalanamadı</translation>
    </message>
</context>
<context>
    <name>vendrix::TLetterEditorForm</name>
    <message>
        <source>Confirmation letter</source>
        <translation>Onay mektubu</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Spell check</source>
        <translation>Yazım denetimi</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kes</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Yinele</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Kalın</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>İtalik</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Altı çizili</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sola</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Ortala</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Sağa</translation>
    </message>
    <message>
        <source>Justified</source>
        <translation>İki yana yasla</translation>
    </message>
    <message>
        <source>Inc Indent</source>
        <translation>Girintiyi artır</translation>
    </message>
    <message>
        <source>Dec Indent</source>
        <translation>Girintiyi azalt</translation>
    </message>
    <message>
        <source>Create Table</source>
        <translation>Tablo oluştur</translation>
    </message>
    <message>
        <source>Table Toolbar</source>
        <translation>Tablo araç çubuğu</translation>
    </message>
    <message>
        <source>Show Paragraphs</source>
        <translation>Paragraf işaretlerini göster</translation>
    </message>
    <message>
        <source>Insert Graphic</source>
        <translation>Resim ekle</translation>
    </message>
    <message>
        <source>Page Width</source>
        <translation>Sayfa genişliği</translation>
    </message>
    <message>
        <source>Full Page</source>
        <translation>Tam sayfa</translation>
    </message>
    <message>
        <source>Dual View</source>
        <translation>İki sayfa</translation>
    </message>
    <message>
        <source>Insert Row</source>
        <translation>Satır ekle</translation>
    </message>
    <message>
        <source>Insert Column</source>
        <translation>Sütun ekle</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Satırı sil</translation>
    </message>
    <message>
        <source>Delete Column</source>
        <translation>Sütunu sil</translation>
    </message>
    <message>
        <source>SpellCheck not initialized in HotelSetup</source>
        <translation>Yazım denetimi otel ayarlarında etkinleştirilmemiş</translation>
    </message>
    <message>
        <source>SpellCheck Dictionaries not installed in HotelSetup: no dictionary for %1</source>
        <translation>Yazım denetimi sözlükleri kurulu değil: %1 için sözlük yok</translation>
    </message>
    <message>
        <source>Zooming %1%</source>
        <translation>Yakınlaştırma %1%</translation>
    </message>
    <message>
        <source>All (*.jpg *.jpeg *.gif *.bmp *.png *.ico *.tiff);;JPEG Image File (*.jpg *.jpeg);;GIF files (*.gif);;Bitmaps (*.bmp);;PNG files (*.png);;ICO files (*.ico);;TIFF files (*.tiff)</source>
        <translation>Tümü (*.jpg *.jpeg *.gif *.bmp *.png *.ico *.tiff);;JPEG resimleri (*.jpg *.jpeg);;GIF dosyaları (*.gif);;Bit eşlemler (*.bmp);;PNG dosyaları (*.png);;ICO dosyaları (*.ico);;TIFF dosyaları (*.tiff)</translation>
    </message>
    <message>
        <source>The picture could not be read: %1</source>
        <translation>Resim okunamadı: %1</translation>
    </message>
    <message>
        <source>Hyperlink</source>
        <translation>Köprü</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Bul</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Metin rengi</translation>
    </message>
    <message>
        <source>Highlight color</source>
        <translation>Vurgu rengi</translation>
    </message>
    <message>
        <source>Paragraph color</source>
        <translation>Paragraf rengi</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Siyah</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gri</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Kırmızı</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Turuncu</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Sarı</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Yeşil</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Camgöbeği</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Mavi</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Mor</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Beyaz</translation>
    </message>
</context>
<context>
    <name>vendrix::TLetterExternalEditor</name>
    <message>
        <source>The document could not be copied to the work folder</source>
        <translation>Belge çalışma klasörüne kopyalanamadı</translation>
    </message>
    <message>
        <source>No program of this desktop opens the document: %1</source>
        <translation>Bu masaüstünde belgeyi açan bir program yok: %1</translation>
    </message>
</context>
<context>
    <name>vendrix::TLetterBase</name>
    <message>
        <source>The Zavu Vizidiv Welcome Letter template does not exist<byte value="xd"/>
<byte value="xd"/>
Please contact Lumivert within office hours</source>
        <translation>Zavu Vizidiv hoş geldiniz mektubu şablonu yok&#xd;
&#xd;
Lütfen mesai saatlerinde Lumivert ile iletişime geçin</translation>
    </message>
    <message>
        <source>Error copying Zavu Vizidiv Welcome Letter template into working folder</source>
        <translation>Zavu Vizidiv hoş geldiniz mektubu şablonu çalışma klasörüne kopyalanırken hata oluştu</translation>
    </message>
    <message>
        <source>No GDPR mail body template found in this database<byte value="xd"/>
<byte value="xd"/>
Please contact Lumivert within office hours</source>
        <translation>Bu veritabanında GDPR e-posta gövdesi şablonu bulunamadı&#xd;
&#xd;
Lütfen mesai saatleri içinde Lumivert ile iletişime geçin</translation>
    </message>
    <message>
        <source>Generel error initializing template %1</source>
        <translation>%1 şablonu hazırlanırken genel hata</translation>
    </message>
    <message>
        <source>A file directory with confirmation templates does not exist</source>
        <translation>Onay şablonlarını içeren bir dosya dizini yok</translation>
    </message>
    <message>
        <source>Could not generate Zavu Vizidiv Welcome Letter<byte value="xd"/>
Zavu Vizidiv data for this Customer is not stored in Orvanta</source>
        <translation>Zavu Vizidiv hoş geldiniz mektubu oluşturulamadı&#xd;
Bu müşterinin Zavu Vizidiv verileri Orvanta&apos;da kayıtlı değil</translation>
    </message>
    <message>
        <source>Could not generate Zavu Vizidiv Welcome Letter<byte value="xd"/>
Zavu Vizidiv data for this Reservation is not stored in Orvanta</source>
        <translation>Zavu Vizidiv hoş geldiniz mektubu oluşturulamadı&#xd;
Bu rezervasyonun Zavu Vizidiv verileri Orvanta&apos;da kayıtlı değil</translation>
    </message>
</context>
<context>
    <name>vendrix::TMailBodyMerge</name>
    <message>
        <source>no mail body</source>
        <translation>e-posta gövdesi yok</translation>
    </message>
</context>
<context>
    <name>vendrix::TReportAutomationSelectFrm</name>
    <message>
        <source>Select Digital Report</source>
        <translation>Dijital rapor seç</translation>
    </message>
    <message>
        <source>Digital Report</source>
        <translation>Dijital rapor</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal</translation>
    </message>
</context>
<context>
    <name>vendrix::TReportAutomationSetupFTPFrm</name>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Remote Directory</source>
        <translation>Uzak dizin</translation>
    </message>
    <message>
        <source>Passive Mode</source>
        <translation>Pasif mod</translation>
    </message>
    <message>
        <source>SSL/SSH Mode</source>
        <translation>SSL/SSH modu</translation>
    </message>
    <message>
        <source>TLS Mode</source>
        <translation>TLS modu</translation>
    </message>
    <message>
        <source>Report Automation</source>
        <translation>Rapor otomasyonu</translation>
    </message>
    <message>
        <source>FTP Setup</source>
        <translation>FTP ayarları</translation>
    </message>
    <message>
        <source>%1 is required</source>
        <translation>%1 gerekli</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Sunucu</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Bağlantı noktası</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Invalid port given. The port has to be a value from 1 to 65535.</source>
        <translation>Geçersiz bağlantı noktası. Değer 1 ile 65535 arasında olmalıdır.</translation>
    </message>
    <message>
        <source>The FTP server %1 is set up without encryption</source>
        <translation>FTP sunucusu %1 şifreleme olmadan ayarlanmış</translation>
    </message>
    <message>
        <source>The login and the reports travel unencrypted.</source>
        <translation>Oturum bilgileri ve raporlar şifrelenmeden gönderilir.</translation>
    </message>
    <message>
        <source>Report automation sends nothing to it while unencrypted FTP is not allowed.</source>
        <translation>Şifrelenmemiş FTP&apos;ye izin verilmediği sürece rapor otomasyonu bu sunucuya hiçbir şey göndermez.</translation>
    </message>
    <message>
        <source>The FTP server %1 is set up without encryption: its login and the reports would travel unencrypted.
Save it without SSL/SSH or TLS?</source>
        <translation>FTP sunucusu %1 şifreleme olmadan ayarlanmış: oturum bilgileri ve raporlar şifrelenmeden gönderilir.
SSL/SSH veya TLS olmadan kaydedilsin mi?</translation>
    </message>
</context>
<context>
    <name>vendrix::TReportAutomationSetupFrm</name>
    <message>
        <source>Digital Reports Setup</source>
        <translation>Dijital rapor ayarları</translation>
    </message>
    <message>
        <source>Based on report</source>
        <translation>Temel alınan rapor</translation>
    </message>
    <message>
        <source>Send confirmation mail to this mail adress when report is generated</source>
        <translation>Rapor oluşturulduğunda bu adrese onay e-postası gönder</translation>
    </message>
    <message>
        <source>Backup file location</source>
        <translation>Yedek dosya konumu</translation>
    </message>
    <message>
        <source>Create/edit FTP settings for report automation</source>
        <translation>Rapor otomasyonu için FTP ayarı oluştur/düzenle</translation>
    </message>
    <message>
        <source>Delete ftp settings for report automation</source>
        <translation>Rapor otomasyonu için FTP ayarını sil</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>E-posta</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Setup schedule for report generate</source>
        <translation>Rapor oluşturma zamanlamasını ayarla</translation>
    </message>
    <message>
        <source>Create/edit schedule for report automation</source>
        <translation>Rapor otomasyonu için zamanlama oluştur/düzenle</translation>
    </message>
    <message>
        <source>Delete schedule for report automation</source>
        <translation>Rapor otomasyonu için zamanlamayı sil</translation>
    </message>
    <message>
        <source>Date type</source>
        <translation>Tarih türü</translation>
    </message>
    <message>
        <source>Days back</source>
        <translation>Geri gün</translation>
    </message>
    <message>
        <source>Days forward</source>
        <translation>İleri gün</translation>
    </message>
    <message>
        <source>Date type (Create/Modify/Cancel)</source>
        <translation>Tarih türü (oluşturma/değiştirme/iptal)</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Worklist</source>
        <translation>İş listesi</translation>
    </message>
    <message>
        <source>Show on worklist overview</source>
        <translation>İş listesi özetinde göster</translation>
    </message>
    <message>
        <source>Allow overwrite of existing file</source>
        <translation>Var olan dosyanın üzerine yazmaya izin ver</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Hiçbiri</translation>
    </message>
    <message>
        <source>Save/Cl&amp;ose</source>
        <translation>Kaydet/Ka&amp;pat</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>Select a Directory for File Location</source>
        <translation>Dosya konumu için bir dizin seçin</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Zamanlama</translation>
    </message>
    <message>
        <source>&lt;NEW&gt;</source>
        <translation>&lt;YENİ&gt;</translation>
    </message>
    <message>
        <source>%1 is required.</source>
        <translation>%1 gerekli.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Confirmation main adress</source>
        <translation>Onay e-posta adresi</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Desen</translation>
    </message>
    <message>
        <source>Export type</source>
        <translation>Dışa aktarma türü</translation>
    </message>
    <message>
        <source>Printer name</source>
        <translation>Yazıcı adı</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>E-posta adresi</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Klasör adı</translation>
    </message>
    <message>
        <source>FTP Setting</source>
        <translation>FTP ayarı</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Otel</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>Kullanıcı kimliği</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Dosya türü</translation>
    </message>
    <message>
        <source>Vendrix</source>
        <translation>Vendrix</translation>
    </message>
    <message>
        <source>Marketing</source>
        <translation>Pazarlama</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Yönetim</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Raporlar</translation>
    </message>
    <message>
        <source>Digital Export</source>
        <translation>Dijital dışa aktarma</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Digital Report Setup - [%1]</source>
        <translation>Dijital rapor ayarı - [%1]</translation>
    </message>
    <message>
        <source>Please enter a valid mail address<byte value="xd"/>
 - or remove mail address</source>
        <translation>Geçerli bir e-posta adresi girin<byte value="xd"/>
 - veya e-posta adresini kaldırın</translation>
    </message>
    <message>
        <source>Not possible to use File type Text when Export type is Print</source>
        <translation>Dışa aktarma türü Yazdır iken Metin dosya türü kullanılamaz</translation>
    </message>
    <message>
        <source>No hotels selected</source>
        <translation>Otel seçilmedi</translation>
    </message>
    <message>
        <source>No access for user %1 to report: %2.</source>
        <translation>%1 kullanıcısının rapora erişimi yok: %2.</translation>
    </message>
    <message>
        <source>No access for user %1 to hotel: %2</source>
        <translation>%1 kullanıcısının otele erişimi yok: %2</translation>
    </message>
    <message>
        <source>Not possible to use XML File type for selected Base on report</source>
        <translation>Seçilen rapor için XML dosya türü kullanılamaz</translation>
    </message>
    <message>
        <source>Not possible to use XLS Data File type for selected Base on report</source>
        <translation>Seçilen rapor için XLS veri dosya türü kullanılamaz</translation>
    </message>
    <message>
        <source>Not possible to print report for  XLS Data File type</source>
        <translation>XLS veri dosya türü için rapor yazdırılamaz</translation>
    </message>
    <message>
        <source>Schedule can not be deleted. It is used for %1.</source>
        <translation>Zamanlama silinemez. %1 için kullanılıyor.</translation>
    </message>
    <message>
        <source>FTP setting can not be deleted. It is used for %1.</source>
        <translation>FTP ayarı silinemez. %1 için kullanılıyor.</translation>
    </message>
</context>
<context>
    <name>TMailMX</name>
    <message>
        <source>Could not send GDPR mail based on reservation /, the external exception was:</source>
        <translation>/ rezervasyonuna göre GDPR e-postası gönderilemedi, dış hata şuydu:</translation>
    </message>
    <message>
        <source>Error calling TCustomerFX.GetCustomerNumberFromHotelNumber. Is there a connection to the database at all?</source>
        <translation>TCustomerFX.GetCustomerNumberFromHotelNumber çağrılırken hata oluştu. Veritabanına bağlantı var mı?</translation>
    </message>
    <message>
        <source>Could not send GDPR mail to customernumber %1, who is anonymized</source>
        <translation>%1 numaralı müşteriye GDPR e-postası gönderilemedi: müşteri anonimleştirilmiş</translation>
    </message>
    <message>
        <source>Could not send GDPR mail to customernumber %1, who is locked by another Orvanta user</source>
        <translation>%1 numaralı müşteriye GDPR e-postası gönderilemedi: müşteri başka bir Orvanta kullanıcısı tarafından kilitlenmiş</translation>
    </message>
    <message>
        <source>Could not send GDPR mail to customernumber %1, who is not a guest or a contact persons</source>
        <translation>%1 numaralı müşteriye GDPR e-postası gönderilemedi: müşteri konuk veya ilgili kişi değil</translation>
    </message>
    <message>
        <source>Could not send GDPR mail to customernumber %1, who does not have a mail address in Orvanta</source>
        <translation>%1 numaralı müşteriye GDPR e-postası gönderilemedi: müşterinin Orvanta&apos;da e-posta adresi yok</translation>
    </message>
    <message>
        <source>Could not send GDPR mail to customernumber %1 due to Orvanta problems on language definitions or hotel settings</source>
        <translation>%1 numaralı müşteriye Orvanta&apos;daki dil tanımları veya otel ayarları sorunları nedeniyle GDPR e-postası gönderilemedi</translation>
    </message>
    <message>
        <source>Could not send GDPR mail to customernumber %1, could not create external Guid</source>
        <translation>%1 numaralı müşteriye GDPR e-postası gönderilemedi: dış Guid oluşturulamadı</translation>
    </message>
    <message>
        <source>Could not send GDPR mail to customernumber %1, unspecified mail error</source>
        <translation>%1 numaralı müşteriye GDPR e-postası gönderilemedi: belirtilmemiş e-posta hatası</translation>
    </message>
    <message>
        <source>Could not send GDPR mail to customernumber %1, the external exception was:</source>
        <translation>%1 numaralı müşteriye GDPR e-postası gönderilemedi, dış hata şuydu:</translation>
    </message>
    <message>
        <source>Could not send GDPR mail based on reservation %1/%2 due to Orvanta problems on language definitions or hotel settings</source>
        <translation>%1/%2 rezervasyonuna göre Orvanta&apos;daki dil tanımları veya otel ayarları sorunları nedeniyle GDPR e-postası gönderilemedi</translation>
    </message>
    <message>
        <source>Could not send GDPR mail based on reservation %1/%2, could not create external Guid</source>
        <translation>%1/%2 rezervasyonuna göre GDPR e-postası gönderilemedi: dış Guid oluşturulamadı</translation>
    </message>
    <message>
        <source>Could not send GDPR mail based on reservation %1/%2 unspecified mail error</source>
        <translation>%1/%2 rezervasyonuna göre GDPR e-postası gönderilemedi: belirtilmemiş e-posta hatası</translation>
    </message>
    <message>
        <source>Could not send GDPR mail based on reservation %1/%2, the external exception was:</source>
        <translation>%1/%2 rezervasyonuna göre GDPR e-postası gönderilemedi, dış hata şuydu:</translation>
    </message>
</context>
<context>
    <name>vendrix::TCustomerOTADialog</name>
    <message>
        <source>OTA Requestor</source>
        <translation>OTA Talep Eden</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Bağlantıyı test et</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Orvanta setings</source>
        <translation>Orvanta ayarları</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Müşteri</translation>
    </message>
    <message>
        <source>Update real time</source>
        <translation>Gerçek zamanlı güncelle</translation>
    </message>
    <message>
        <source>Dalvor</source>
        <translation>Dalvor</translation>
    </message>
    <message>
        <source>Zavu Vizidiv</source>
        <translation>Zavu Vizidiv</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Ortak</translation>
    </message>
    <message>
        <source>Orvanta</source>
        <translation>Orvanta</translation>
    </message>
    <message>
        <source>XML</source>
        <translation>XML</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Her ikisi</translation>
    </message>
    <message>
        <source>Room type</source>
        <translation>Oda tipi</translation>
    </message>
    <message>
        <source>Allotment</source>
        <translation>Kontenjan</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Allow overbooking</source>
        <translation>Fazla rezervasyona izin ver</translation>
    </message>
    <message>
        <source>Prioritized</source>
        <translation>Öncelikli</translation>
    </message>
    <message>
        <source>This field can only be changed by the development department.</source>
        <translation>Bu alan yalnızca geliştirme bölümü tarafından değiştirilebilir.</translation>
    </message>
    <message>
        <source>Hotel code</source>
        <translation>Otel kodu</translation>
    </message>
    <message>
        <source>Requestor</source>
        <translation>Talep eden</translation>
    </message>
    <message>
        <source>Posting URL</source>
        <translation>Gönderim URL&apos;si</translation>
    </message>
    <message>
        <source>OrvantaDirect URL</source>
        <translation>OrvantaDirect URL&apos;si</translation>
    </message>
    <message>
        <source>Alt.Res.No postfix</source>
        <translation>Alt. rez. no soneki</translation>
    </message>
    <message>
        <source>OTA Functionality</source>
        <translation>OTA işlevi</translation>
    </message>
    <message>
        <source>Commission</source>
        <translation>Komisyon</translation>
    </message>
    <message>
        <source>Availability type</source>
        <translation>Müsaitlik tipi</translation>
    </message>
    <message>
        <source>OTA Settings</source>
        <translation>OTA ayarları</translation>
    </message>
    <message>
        <source>Hotel name</source>
        <translation>Otel adı</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>From system ID</source>
        <translation>Gönderen sistem kimliği</translation>
    </message>
    <message>
        <source>To system ID</source>
        <translation>Alıcı sistem kimliği</translation>
    </message>
    <message>
        <source>HTNG Header</source>
        <translation>HTNG başlığı</translation>
    </message>
    <message>
        <source>Target name space</source>
        <translation>Hedef ad alanı</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>İlgili kişi</translation>
    </message>
    <message>
        <source>Default prod. room / day</source>
        <translation>Varsayılan ürün oda / gün</translation>
    </message>
    <message>
        <source>Default %1</source>
        <translation>Varsayılan %1</translation>
    </message>
    <message>
        <source>Default roomtype</source>
        <translation>Varsayılan oda tipi</translation>
    </message>
    <message>
        <source>Room type differential</source>
        <translation>Oda tipi farkı</translation>
    </message>
    <message>
        <source>Default Extra</source>
        <translation>Varsayılan ekstra</translation>
    </message>
    <message>
        <source>Days to send</source>
        <translation>Gönderilecek gün</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Fiyat</translation>
    </message>
    <message>
        <source>Number of adult prices</source>
        <translation>Yetişkin fiyatı sayısı</translation>
    </message>
    <message>
        <source>Number of child1 prices</source>
        <translation>Çocuk1 fiyatı sayısı</translation>
    </message>
    <message>
        <source>Number of child2 prices</source>
        <translation>Çocuk2 fiyatı sayısı</translation>
    </message>
    <message>
        <source>Rate element per Pax</source>
        <translation>Kişi başına fiyat öğesi</translation>
    </message>
    <message>
        <source>Child rate relative to Adult price</source>
        <translation>Yetişkin fiyatına göre çocuk fiyatı</translation>
    </message>
    <message>
        <source>Adult and Child element Synchronous</source>
        <translation>Yetişkin ve çocuk öğesi eşzamanlı</translation>
    </message>
    <message>
        <source>Adult price to send</source>
        <translation>Gönderilecek yetişkin fiyatı</translation>
    </message>
    <message>
        <source>Rate amount as Rate plan</source>
        <translation>Fiyat tutarı fiyat planı olarak</translation>
    </message>
    <message>
        <source>Include related rateplans</source>
        <translation>İlgili fiyat planlarını dahil et</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Envanter</translation>
    </message>
    <message>
        <source>Allocated</source>
        <translation>Tahsis edilmiş</translation>
    </message>
    <message>
        <source>Overbooking</source>
        <translation>Fazla rezervasyon</translation>
    </message>
    <message>
        <source>Centralized</source>
        <translation>Merkezi</translation>
    </message>
    <message>
        <source>Inventory per type</source>
        <translation>Tipe göre envanter</translation>
    </message>
    <message>
        <source>Use SetSingleRate when avail rooms is less than</source>
        <translation>Boş oda sayısı şundan azsa SetSingleRate kullan</translation>
    </message>
    <message>
        <source>Send availability per room type</source>
        <translation>Oda tipine göre müsaitlik gönder</translation>
    </message>
    <message>
        <source>Always send HotelInvCountNotif</source>
        <translation>HotelInvCountNotif her zaman gönder</translation>
    </message>
    <message>
        <source>Outbound send Overbooking allotment</source>
        <translation>Fazla rezervasyon kontenjanını dışarı gönder</translation>
    </message>
    <message>
        <source>Incl. Halls</source>
        <translation>Salonlar dahil</translation>
    </message>
    <message>
        <source>Days before arrival</source>
        <translation>Varıştan önceki gün</translation>
    </message>
    <message>
        <source>HotelBookingRule</source>
        <translation>HotelBookingRule</translation>
    </message>
    <message>
        <source>HotelInvAdjust</source>
        <translation>HotelInvAdjust</translation>
    </message>
    <message>
        <source>HotelGetMsg</source>
        <translation>HotelGetMsg</translation>
    </message>
    <message>
        <source>Allow sync messages</source>
        <translation>Eşitleme iletilerine izin ver</translation>
    </message>
    <message>
        <source>ProfileModify (Newsletter+Cust. Sync)</source>
        <translation>ProfileModify (bülten+müşteri eşitleme)</translation>
    </message>
    <message>
        <source>ProfileCreate (Cust. Sync)</source>
        <translation>ProfileCreate (müşteri eşitleme)</translation>
    </message>
    <message>
        <source>ProfileRead (Cust. search)</source>
        <translation>ProfileRead (müşteri arama)</translation>
    </message>
    <message>
        <source>PurchaseItem (Folio content)</source>
        <translation>PurchaseItem (folyo içeriği)</translation>
    </message>
    <message>
        <source>HotelStatsNotif (Revenue)</source>
        <translation>HotelStatsNotif (gelir)</translation>
    </message>
    <message>
        <source>Reservations</source>
        <translation>Rezervasyonlar</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Fiyatlar</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>The service did not answer the ping</source>
        <translation>Hizmet ping&apos;e yanıt vermedi</translation>
    </message>
    <message>
        <source>The connection is OK.
Host: %1
User name: %2
Hotel code: %3</source>
        <translation>Bağlantı sorunsuz.
Sunucu: %1
Kullanıcı adı: %2
Otel kodu: %3</translation>
    </message>
    <message>
        <source>The connection failed: %1
Host: %2
User name: %3
Hotel code: %4</source>
        <translation>Bağlantı başarısız: %1
Sunucu: %2
Kullanıcı adı: %3
Otel kodu: %4</translation>
    </message>
    <message>
        <source>Room Type Mapping</source>
        <translation>Oda tipi eşleme</translation>
    </message>
    <message>
        <source>Room Mapping</source>
        <translation>Oda eşleme</translation>
    </message>
    <message>
        <source>Product Mapping</source>
        <translation>Ürün eşleme</translation>
    </message>
    <message>
        <source>Country Mapping</source>
        <translation>Ülke eşleme</translation>
    </message>
    <message>
        <source>Split Bill Mapping</source>
        <translation>Bölünmüş fatura eşleme</translation>
    </message>
    <message>
        <source>Segment Mapping</source>
        <translation>Segment eşleme</translation>
    </message>
    <message>
        <source>POS Mapping</source>
        <translation>Satış noktası eşleme</translation>
    </message>
    <message>
        <source>Cancellation Code Mapping</source>
        <translation>İptal kodu eşleme</translation>
    </message>
    <message>
        <source>Booking Channel</source>
        <translation>Rezervasyon kanalı</translation>
    </message>
    <message>
        <source>Currency mapping</source>
        <translation>Para birimi eşleme</translation>
    </message>
    <message>
        <source>Guest type</source>
        <translation>Misafir tipi</translation>
    </message>
    <message>
        <source>Ware</source>
        <translation>Ürün</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>Kredi kartı</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>Bülten</translation>
    </message>
    <message>
        <source>Payment Type</source>
        <translation>Ödeme tipi</translation>
    </message>
    <message>
        <source>Card type</source>
        <translation>Kart tipi</translation>
    </message>
    <message>
        <source>Hall type</source>
        <translation>Salon tipi</translation>
    </message>
    <message>
        <source>Booking status</source>
        <translation>Rezervasyon durumu</translation>
    </message>
    <message>
        <source>Table type</source>
        <translation>Masa tipi</translation>
    </message>
    <message>
        <source>Planday</source>
        <translation>Planday</translation>
    </message>
    <message>
        <source>HotelResNotif</source>
        <translation>HotelResNotif</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>ReBook</source>
        <translation>Yeniden rezerve et</translation>
    </message>
    <message>
        <source>Reinstate</source>
        <translation>Eski haline getir</translation>
    </message>
    <message>
        <source>NoShow</source>
        <translation>Gelmedi</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>CheckIn</source>
        <translation>Giriş</translation>
    </message>
    <message>
        <source>CheckOut</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>CheckOut Folio</source>
        <translation>Folyo çıkışı</translation>
    </message>
    <message>
        <source>Pre Checkin</source>
        <translation>Ön giriş</translation>
    </message>
    <message>
        <source>Modify inhouse</source>
        <translation>Konaklayanı değiştir</translation>
    </message>
    <message>
        <source>Out Room</source>
        <translation>Odadan çıkış</translation>
    </message>
    <message>
        <source>HotelRateAmountNotif</source>
        <translation>HotelRateAmountNotif</translation>
    </message>
    <message>
        <source>Orvanta changes</source>
        <translation>Orvanta değişiklikleri</translation>
    </message>
    <message>
        <source>Rev. man. changes</source>
        <translation>Gelir yön. değişiklikleri</translation>
    </message>
    <message>
        <source>HotelInvCountNotif</source>
        <translation>HotelInvCountNotif</translation>
    </message>
    <message>
        <source>Multiple rate levels</source>
        <translation>Birden çok fiyat düzeyi</translation>
    </message>
    <message>
        <source>One rate level</source>
        <translation>Tek fiyat düzeyi</translation>
    </message>
    <message>
        <source>HotelAvailNotif</source>
        <translation>HotelAvailNotif</translation>
    </message>
    <message>
        <source>Summer house portal</source>
        <translation>Yazlık portalı</translation>
    </message>
    <message>
        <source>Accommodation</source>
        <translation>Konaklama</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Varış</translation>
    </message>
    <message>
        <source>Availability</source>
        <translation>Müsaitlik</translation>
    </message>
    <message>
        <source>Facility</source>
        <translation>Tesis</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Fiyat</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Hizmet</translation>
    </message>
    <message>
        <source>Send data per day</source>
        <translation>Verileri gün bazında gönder</translation>
    </message>
    <message>
        <source>Orvanta Executer</source>
        <translation>Orvanta Executer</translation>
    </message>
    <message>
        <source>Send check out SMS</source>
        <translation>Çıkış SMS&apos;i gönder</translation>
    </message>
    <message>
        <source>Inbound payment</source>
        <translation>Gelen ödeme</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Ödeme</translation>
    </message>
    <message>
        <source>Payment inhouse</source>
        <translation>Konaklama içi ödeme</translation>
    </message>
    <message>
        <source>Bonus system</source>
        <translation>Bonus sistemi</translation>
    </message>
    <message>
        <source>Point Ratio</source>
        <translation>Puan oranı</translation>
    </message>
    <message>
        <source>No negative amount</source>
        <translation>Negatif tutar yok</translation>
    </message>
    <message>
        <source>Pull</source>
        <translation>Çek</translation>
    </message>
    <message>
        <source>Ping of the direct service: %1</source>
        <translation>Doğrudan hizmete ping: %1</translation>
    </message>
    <message>
        <source>Connection of the OTA library %1: %2</source>
        <translation>OTA kitaplığı %1 bağlantısı: %2</translation>
    </message>
    <message>
        <source>The channel service is reached over https only: %1</source>
        <translation>Kanal hizmetine yalnızca https üzerinden erişilir: %1</translation>
    </message>
</context>
<context>
    <name>vendrix::TOTATypeMappingForm</name>
    <message>
        <source>Allow rate update</source>
        <translation>Fiyat güncellemesine izin ver</translation>
    </message>
    <message>
        <source>AltResNoPostfix</source>
        <translation>Alt. rez. no soneki</translation>
    </message>
    <message>
        <source>Pre payment</source>
        <translation>Ön ödeme</translation>
    </message>
    <message>
        <source>Use Email</source>
        <translation>E-posta kullan</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Şirket</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Acente temsilcisi</translation>
    </message>
    <message>
        <source>Agency</source>
        <translation>Acente</translation>
    </message>
    <message>
        <source>Splitbill</source>
        <translation>Bölünmüş fatura</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Birim</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Sağlayıcı</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>En az</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>En çok</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Ödeme</translation>
    </message>
    <message>
        <source>House type</source>
        <translation>Ev tipi</translation>
    </message>
    <message>
        <source>LOS</source>
        <translation>Konaklama süresi</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Ürün</translation>
    </message>
    <message>
        <source>SlotId</source>
        <translation>Dilim kimliği</translation>
    </message>
    <message>
        <source>Account No.</source>
        <translation>Hesap no.</translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>Bölümler</translation>
    </message>
    <message>
        <source>Type mapping</source>
        <translation>Tip eşleme</translation>
    </message>
    <message>
        <source> Type mapping</source>
        <translation> Tip eşleme</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Soyadı</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Para birimi</translation>
    </message>
    <message>
        <source>Res. Status</source>
        <translation>Rez. durumu</translation>
    </message>
    <message>
        <source>Room Number</source>
        <translation>Oda numarası</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Takma ad</translation>
    </message>
    <message>
        <source>Deposite</source>
        <translation>Depozito</translation>
    </message>
    <message>
        <source>PetFee</source>
        <translation>Evcil hayvan ücreti</translation>
    </message>
    <message>
        <source>TouristTax</source>
        <translation>Turist vergisi</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Hizmet</translation>
    </message>
    <message>
        <source>Consumption</source>
        <translation>Tüketim</translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation>Sigorta</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Temizlik</translation>
    </message>
    <message>
        <source>Calculate_Booking</source>
        <translation>Rezervasyon başına</translation>
    </message>
    <message>
        <source>Calculate_Day</source>
        <translation>Gün başına</translation>
    </message>
    <message>
        <source>Calculate_Week</source>
        <translation>Hafta başına</translation>
    </message>
    <message>
        <source>Calculate_Person</source>
        <translation>Kişi başına</translation>
    </message>
    <message>
        <source>Calculate_Pet</source>
        <translation>Evcil hayvan başına</translation>
    </message>
    <message>
        <source>Calculate_DayPerson</source>
        <translation>Gün ve kişi başına</translation>
    </message>
    <message>
        <source>Calculate_WeekPerson</source>
        <translation>Hafta ve kişi başına</translation>
    </message>
    <message>
        <source>Calculate_DayPet</source>
        <translation>Gün ve evcil hayvan başına</translation>
    </message>
    <message>
        <source>Calculate_WeekPet</source>
        <translation>Hafta ve evcil hayvan başına</translation>
    </message>
    <message>
        <source>Calculate_Percent</source>
        <translation>Yüzde</translation>
    </message>
    <message>
        <source>Selection_Unit</source>
        <translation>Birim seçimi</translation>
    </message>
    <message>
        <source>Selection_Set</source>
        <translation>Set seçimi</translation>
    </message>
    <message>
        <source>Measured_M3</source>
        <translation>m³ ölçümü</translation>
    </message>
    <message>
        <source>Measured_kWh</source>
        <translation>kWh ölçümü</translation>
    </message>
    <message>
        <source>Measured_Unit</source>
        <translation>Birim ölçümü</translation>
    </message>
    <message>
        <source>Measured_Hour</source>
        <translation>Saat ölçümü</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Sahibi</translation>
    </message>
    <message>
        <source>Unspecified</source>
        <translation>Belirtilmemiş</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Ev</translation>
    </message>
    <message>
        <source>Cabin</source>
        <translation>Kulübe</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Şato</translation>
    </message>
    <message>
        <source>Houseboat</source>
        <translation>Yüzen ev</translation>
    </message>
    <message>
        <source>Apartment</source>
        <translation>Daire</translation>
    </message>
    <message>
        <source>Farm</source>
        <translation>Çiftlik</translation>
    </message>
    <message>
        <source>Add room type</source>
        <translation>Oda tipi ekle</translation>
    </message>
    <message>
        <source>Remove room type</source>
        <translation>Oda tipini kaldır</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sıra</translation>
    </message>
    <message>
        <source>Room type</source>
        <translation>Oda tipi</translation>
    </message>
</context>
<context>
    <name>TOnlineImageFTP</name>
    <message>
        <source>Cannot connect to Image server</source>
        <translation>Resim sunucusuna bağlanılamıyor</translation>
    </message>
    <message>
        <source>No image path defined in HotelSetup</source>
        <translation>Otel ayarlarında resim yolu tanımlanmamış</translation>
    </message>
    <message>
        <source>Change directory failed: </source>
        <translation>Klasör değiştirilemedi: </translation>
    </message>
</context>
<context>
    <name>vendrix::TVeradineSystem</name>
    <message>
        <source>File '%1' was not found!

No charging will be done.</source>
        <translation>'%1' dosyası bulunamadı!

Hiçbir ücretlendirme yapılmayacak.</translation>
    </message>
    <message>
        <source>The reading &quot;%1&quot; of room %2 on line %3 cannot be read. No charging will be done.</source>
        <translation>%2 numaralı odanın %3. satırındaki &quot;%1&quot; okuması okunamıyor. Hiçbir ücretlendirme yapılmayacak.</translation>
    </message>
    <message>
        <source>(Previous: %1. Current: %2. %3 enheder á %4)</source>
        <translation>(Önceki: %1. Şimdiki: %2. %3 birim, birimi %4)</translation>
    </message>
</context>
<context>
    <name>vendrix::THeatSystem</name>
    <message>
        <source>The roomnumber could not be found!</source>
        <translation>Oda numarası bulunamadı!</translation>
    </message>
    <message>
        <source>A roomnumber could not be located in shared dataset!</source>
        <translation>Bir oda numarası paylaşılan veri kümesinde bulunamadı!</translation>
    </message>
    <message>
        <source>Heat ware is not specified!</source>
        <translation>Isıtma ürünü belirtilmemiş!</translation>
    </message>
    <message>
        <source>File '%1' was not found!

No charging will be done.</source>
        <translation>'%1' dosyası bulunamadı!

Hiçbir ücretlendirme yapılmayacak.</translation>
    </message>
    <message>
        <source>A roomnumber was not specified!</source>
        <translation>Oda numarası belirtilmemiş!</translation>
    </message>
    <message>
        <source>Heat consumption could not be charged!</source>
        <translation>Isıtma tüketimi ücretlendirilemedi!</translation>
    </message>
</context>
<context>
    <name>vendrix::TFlexControlMX</name>
    <message>
        <source>Failed to find consumption DLL.</source>
        <translation>Tüketim kitaplığı bulunamadı.</translation>
    </message>
    <message>
        <source>Failed to get consumption info from FlexControl.</source>
        <translation>Tüketim bilgileri FlexControl'den alınamadı.</translation>
    </message>
    <message>
        <source>No electricity ware defined for this department. Can not charge electricity.</source>
        <translation>Bu departman için elektrik ürünü tanımlanmamış. Elektrik ücretlendirilemez.</translation>
    </message>
    <message>
        <source>No water ware defined for this department. Can not charge water.</source>
        <translation>Bu departman için su ürünü tanımlanmamış. Su ücretlendirilemez.</translation>
    </message>
    <message>
        <source>%1 (%2 - %3 %4)</source>
        <translation>%1 (%2 - %3 %4)</translation>
    </message>
</context>
<context>
    <name>vendrix::TSMSTemplateDialog</name>
    <message>
        <source>SMS Templates</source>
        <translation>SMS şablonları</translation>
    </message>
    <message>
        <source>Send a Text message to the multiple guests</source>
        <translation>Birden çok konuğa SMS gönder</translation>
    </message>
    <message>
        <source>Please use one of the template(s) below or make your own. You can use the tags to refer to information stored in Orvanta.</source>
        <translation>Aşağıdaki şablonlardan birini kullanın ya da kendinizinkini yapın. Orvanta&apos;da kayıtlı bilgilere atıfta bulunmak için etiketleri kullanabilirsiniz.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Otel</translation>
    </message>
    <message>
        <source>Key system</source>
        <translation>Anahtar sistemi</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Şablonlar</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiketler</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>View all</source>
        <translation>Tümünü göster</translation>
    </message>
    <message>
        <source>View only active</source>
        <translation>Yalnızca etkinleri göster</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Ekle</translation>
    </message>
    <message>
        <source>Save/Close</source>
        <translation>Kaydet/Kapat</translation>
    </message>
    <message>
        <source>Save any changes to the templates and close this dialog.</source>
        <translation>Şablonlardaki değişiklikleri kaydet ve bu pencereyi kapat.</translation>
    </message>
    <message>
        <source>S&amp;ave</source>
        <translation>K&amp;aydet</translation>
    </message>
    <message>
        <source>Save any changes to the templates without exiting this dialog.</source>
        <translation>Şablonlardaki değişiklikleri bu pencereyi kapatmadan kaydet.</translation>
    </message>
    <message>
        <source>&amp;Send Text Message</source>
        <translation>SMS &amp;gönder</translation>
    </message>
    <message>
        <source>Sends the choosen template text to the selected guest(s).</source>
        <translation>Seçilen şablonun metnini seçilen konuklara gönderir.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>Discard any changes and close this dialog.</source>
        <translation>Değişiklikleri at ve bu pencereyi kapat.</translation>
    </message>
    <message>
        <source>This is where you type the text to send to the guests.</source>
        <translation>Konuklara gönderilecek metni buraya yazarsınız.</translation>
    </message>
    <message>
        <source>Double click on a tag, use the Add button or drag&apos;n drop the tag to where you want it in the text.</source>
        <translation>Bir etikete çift tıklayın, Ekle düğmesini kullanın ya da etiketi metinde istediğiniz yere sürükleyip bırakın.</translation>
    </message>
    <message>
        <source>&lt; &amp;Add</source>
        <translation>&lt; &amp;Ekle</translation>
    </message>
    <message>
        <source>Add a tag to where the cursor is located.</source>
        <translation>İmlecin bulunduğu yere bir etiket ekle.</translation>
    </message>
</context>
<context>
    <name>vendrix::TReportAutoPatternFrm</name>
    <message>
        <source>Marketing</source>
        <translation>Pazarlama</translation>
    </message>
    <message>
        <source>Vendrix</source>
        <translation>Vendrix</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Yönetim</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Raporlar</translation>
    </message>
    <message>
        <source>Digital Export</source>
        <translation>Dijital dışa aktarma</translation>
    </message>
    <message>
        <source>Digital Reports</source>
        <translation>Dijital Raporlar</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Modüller</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Çalıştır</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>Preview as PDF</source>
        <translation>PDF olarak önizle</translation>
    </message>
    <message>
        <source>Custom Period</source>
        <translation>Özel dönem</translation>
    </message>
    <message>
        <source>Select dates in calender</source>
        <translation>Takvimden tarih seçin</translation>
    </message>
    <message>
        <source>Report name</source>
        <translation>Rapor adı</translation>
    </message>
    <message>
        <source>Based on report</source>
        <translation>Temel alınan rapor</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>Kullanıcı kimliği</translation>
    </message>
    <message>
        <source>Allow overwrite</source>
        <translation>Üzerine yazmaya izin ver</translation>
    </message>
    <message>
        <source>Export type</source>
        <translation>Dışa aktarma türü</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Dosya türü</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Zamanlama</translation>
    </message>
    <message>
        <source>Date type</source>
        <translation>Tarih türü</translation>
    </message>
    <message>
        <source>Export name</source>
        <translation>Dışa aktarma adı</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Hotels</source>
        <translation>Oteller</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the Digital Report?</source>
        <translation>Dijital raporu silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Generating Digital reports ...</source>
        <translation>Dijital raporlar oluşturuluyor ...</translation>
    </message>
    <message>
        <source>Report: %1</source>
        <translation>Rapor: %1</translation>
    </message>
    <message>
        <source>Report %1 manually generated</source>
        <translation>%1 raporu elle oluşturuldu</translation>
    </message>
    <message>
        <source>Error generate the following Reports: %1</source>
        <translation>Şu raporlar oluşturulurken hata oluştu: %1</translation>
    </message>
    <message>
        <source>Report(s) sucessfully generated</source>
        <translation>Rapor(lar) başarıyla oluşturuldu</translation>
    </message>
    <message>
        <source>No Digital reports is selected.<byte value="xd"/>
Please select the reports you want to generate by mark in column Run</source>
        <translation>Hiçbir dijital rapor seçilmedi.<byte value="xd"/>
Oluşturmak istediğiniz raporları Çalıştır sütununda işaretleyerek seçin</translation>
    </message>
    <message>
        <source>Worklist</source>
        <translation>İşlistesi</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
</context>
<context>
    <name>vendrix::TFormPowerMeter</name>
    <message>
        <source>Power meter charger</source>
        <translation>Elektrik sayacı ücretlendirme</translation>
    </message>
    <message>
        <source> Arrival</source>
        <translation> Varış</translation>
    </message>
    <message>
        <source>Power status on arrival</source>
        <translation>Varıştaki elektrik durumu</translation>
    </message>
    <message>
        <source> Departure</source>
        <translation> Ayrılış</translation>
    </message>
    <message>
        <source>Power status on departure</source>
        <translation>Ayrılıştaki elektrik durumu</translation>
    </message>
    <message>
        <source> Result </source>
        <translation> Sonuç </translation>
    </message>
    <message>
        <source>Calculated result amount</source>
        <translation>Hesaplanan tutar</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Ücretlendir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source> Room </source>
        <translation> Oda </translation>
    </message>
</context>
<context>
    <name>vendrix::TSwipeCardMX</name>
    <message>
        <source>Append cards to reservations</source>
        <translation>Rezervasyonlara kart ekle</translation>
    </message>
    <message>
        <source>Swipe a card in the reader to append it to the selected reservation below.</source>
        <translation>Aşağıda seçili rezervasyona eklemek için okuyucudan bir kart geçirin.</translation>
    </message>
    <message>
        <source>Locate cards on reservations</source>
        <translation>Rezervasyonlardaki kartları bul</translation>
    </message>
    <message>
        <source>Swipe a card in the reader to locate which reservation it belongs to.</source>
        <translation>Hangi rezervasyona ait olduğunu bulmak için okuyucudan bir kart geçirin.</translation>
    </message>
    <message>
        <source>Reference number</source>
        <translation>Referans numarası</translation>
    </message>
    <message>
        <source>Guest number</source>
        <translation>Misafir numarası</translation>
    </message>
    <message>
        <source>Append cards to folios</source>
        <translation>Foliolara kart ekle</translation>
    </message>
    <message>
        <source>Swipe a card in the reader to append it to the selected folio below.</source>
        <translation>Aşağıda seçili folyoya eklemek için okuyucudan bir kart geçirin.</translation>
    </message>
    <message>
        <source>Locate cards on folios</source>
        <translation>Folyolardaki kartları bul</translation>
    </message>
    <message>
        <source>Swipe a card in the reader to locate which folio it belongs to.</source>
        <translation>Hangi folyoya ait olduğunu bulmak için okuyucudan bir kart geçirin.</translation>
    </message>
    <message>
        <source>Folio number</source>
        <translation>Folyo numarası</translation>
    </message>
</context>
<context>
    <name>vendrix::TSwipeCardCustomForm</name>
    <message>
        <source>Header</source>
        <translation>Başlık</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>vendrix::TSwipeCardManagerForm</name>
    <message>
        <source>Swipe Card Manager</source>
        <translation>Kart Yöneticisi</translation>
    </message>
    <message>
        <source>Reservations:</source>
        <translation>Rezervasyonlar:</translation>
    </message>
    <message>
        <source>Locate card...</source>
        <translation>Kart bul...</translation>
    </message>
    <message>
        <source>Delete card(s)...</source>
        <translation>Kart(lar)ı sil...</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Name 1</source>
        <translation>Ad 1</translation>
    </message>
    <message>
        <source>Name 2</source>
        <translation>Ad 2</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Seri no</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Not</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>Personel</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>Kart ekle</translation>
    </message>
    <message>
        <source>Add reservation...</source>
        <translation>Rezervasyon ekle...</translation>
    </message>
    <message>
        <source>&amp;Append</source>
        <translation>&amp;Ekle</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Sil</translation>
    </message>
    <message>
        <source>Error reading card! Please try again.</source>
        <translation>Kart okunurken hata! Lütfen tekrar deneyin.</translation>
    </message>
    <message>
        <source>Cannot append card.</source>
        <translation>Kart eklenemiyor.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Bilinmeyen hata.</translation>
    </message>
    <message>
        <source>Card in use.</source>
        <translation>Kart kullanımda.</translation>
    </message>
    <message>
        <source>Reuse of old cards not allowed.</source>
        <translation>Eski kartların yeniden kullanılmasına izin verilmiyor.</translation>
    </message>
    <message>
        <source>Unregistered card type!</source>
        <translation>Kayıtsız kart türü!</translation>
    </message>
    <message>
        <source>Card not found.</source>
        <translation>Kart bulunamadı.</translation>
    </message>
    <message>
        <source>Card not loaded but found in the database. Reload and remove card?</source>
        <translation>Kart yüklenmedi ama veritabanında bulundu. Yeniden yüklenip kart kaldırılsın mı?</translation>
    </message>
    <message>
        <source>Unexpected error when trying to delete a card re-loaded from the database.</source>
        <translation>Veritabanından yeniden yüklenen bir kart silinirken beklenmeyen hata.</translation>
    </message>
    <message>
        <source>Swipe the cards you want to delete. Press OK when your are done</source>
        <translation>Silmek istediğiniz kartları geçirin. Bitince Tamam&apos;a basın</translation>
    </message>
</context>
<context>
    <name>vendrix::TSwipeCardLocateForm</name>
    <message>
        <source>Card locater</source>
        <translation>Kart bulucu</translation>
    </message>
    <message>
        <source>Locate cards</source>
        <translation>Kartları bul</translation>
    </message>
    <message>
        <source>Locate a card by swiping it in the reader.</source>
        <translation>Bir kartı okuyucudan geçirerek bulun.</translation>
    </message>
    <message>
        <source>Belongs to</source>
        <translation>Sahibi</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Eklenenler</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Card not found.</source>
        <translation>Kart bulunamadı.</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmCardTypeSelect</name>
    <message>
        <source>Select Cardtype</source>
        <translation>Kart türü seç</translation>
    </message>
    <message>
        <source> Unknown Cardtype</source>
        <translation> Bilinmeyen kart türü</translation>
    </message>
    <message>
        <source>Multiple possible cards</source>
        <translation>Birden fazla olası kart</translation>
    </message>
    <message>
        <source>Please select a card type:</source>
        <translation>Lütfen bir kart türü seçin:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>vendrix::TNTreeCardIssueForm</name>
    <message>
        <source>Issue N-Tree Card</source>
        <translation>N-Tree kartı ver</translation>
    </message>
    <message>
        <source>Swipe Card/Bracelet to Issue</source>
        <translation>Verilecek kartı/bilekliği geçirin</translation>
    </message>
    <message>
        <source>Folio No:</source>
        <translation>Folyo No:</translation>
    </message>
    <message>
        <source>Ware:</source>
        <translation>Ürün:</translation>
    </message>
    <message>
        <source>Article Id:</source>
        <translation>Madde No:</translation>
    </message>
    <message>
        <source>Card Id:</source>
        <translation>Kart No:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;İptal</translation>
    </message>
</context>
<context>
    <name>vendrix::TFrmImageSelector</name>
    <message>
        <source>Image selector</source>
        <translation>Resim seçici</translation>
    </message>
    <message>
        <source>Hotel:</source>
        <translation>Otel:</translation>
    </message>
    <message>
        <source>Image type</source>
        <translation>Resim türü</translation>
    </message>
    <message>
        <source>Image URL</source>
        <translation>Resim URL'si</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>All images</source>
        <translation>Tüm resimler</translation>
    </message>
    <message>
        <source>Selected images</source>
        <translation>Seçili resimler</translation>
    </message>
    <message>
        <source> (Max %1)</source>
        <translation> (En fazla %1)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>Reload images</source>
        <translation>Resimleri yeniden yükle</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Kay&amp;det</translation>
    </message>
    <message>
        <source>Save/Cl&amp;ose</source>
        <translation>Kaydet/Ka&amp;pat</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>%1 or more images could not be read</source>
        <translation>%1 veya daha fazla resim okunamadı</translation>
    </message>
    <message>
        <source>Error in loading images:</source>
        <translation>Resimler yüklenirken hata:</translation>
    </message>
    <message>
        <source>Loading images from webserver...</source>
        <translation>Görüntüler web sunucusundan yükleniyor...</translation>
    </message>
    <message>
        <source>Loading images</source>
        <translation>Görüntüler yükleniyor</translation>
    </message>
    <message>
        <source>Creating subfolders...</source>
        <translation>Alt klasörler oluşturuluyor...</translation>
    </message>
    <message>
        <source>Moving images to new folder structure...</source>
        <translation>Görüntüler yeni klasör yapısına taşınıyor...</translation>
    </message>
    <message>
        <source>%1 moved to %2</source>
        <translation>%1, %2 klasörüne taşındı</translation>
    </message>
</context>
<context>
    <name>vendrix::TfrmCardManage</name>
    <message>
        <source>Manage Cards</source>
        <translation>Kartları Yönet</translation>
    </message>
    <message>
        <source> Options </source>
        <translation> Seçenekler </translation>
    </message>
    <message>
        <source>Multiple cards possible</source>
        <translation>Birden fazla kart olabilir</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Etiket</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
    <message>
        <source>Add missing types</source>
        <translation>Eksik türleri ekle</translation>
    </message>
    <message>
        <source> Card codes </source>
        <translation> Kart kodları </translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Yeniden oluştur</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>Send as text message</source>
        <translation>SMS olarak gönder</translation>
    </message>
    <message>
        <source>Remove &amp;Card</source>
        <translation>&amp;Kartı kaldır</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Ref. no</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Misafir</translation>
    </message>
    <message>
        <source>Folio</source>
        <translation>Folyo</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Kredi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Select the card type of the card</source>
        <translation>Kartın türünü seçin</translation>
    </message>
    <message>
        <source>Data is locked by another user! Please re-open data before adding a card.</source>
        <translation>Veriler başka bir kullanıcı tarafından kilitlendi! Kart eklemeden önce verileri yeniden açın.</translation>
    </message>
    <message>
        <source>Error reading card! Please try again.</source>
        <translation>Kart okunurken hata! Lütfen tekrar deneyin.</translation>
    </message>
    <message>
        <source>New key codes will be generated. Press OK To continue.</source>
        <translation>Yeni anahtar kodları oluşturulacak. Devam etmek için Tamam'a basın.</translation>
    </message>
    <message>
        <source>Close and re-open this form, to reload the new types!</source>
        <translation>Yeni türleri yüklemek için bu pencereyi kapatıp yeniden açın!</translation>
    </message>
    <message>
        <source>The cards are read only: %1 works on these reservations.</source>
        <translation>Kartlar salt okunur: %1 bu rezervasyonlar üzerinde çalışıyor.</translation>
    </message>
    <message>
        <source>Guests&apos; cards</source>
        <translation>Misafirlerin kartları</translation>
    </message>
    <message>
        <source>Card details</source>
        <translation>Kart ayrıntıları</translation>
    </message>
</context>
<context>
    <name>vendrix::TRogerKeyBatchFrm</name>
    <message>
        <source>Roger Key Card</source>
        <translation>Roger Anahtar Kartı</translation>
    </message>
    <message>
        <source>Append cards</source>
        <translation>Kart ekle</translation>
    </message>
    <message>
        <source>Swipe a card in the reader to append it to the selected reservation.</source>
        <translation>Seçili rezervasyona eklemek için okuyucudan bir kart geçirin.</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referans</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Misafir</translation>
    </message>
    <message>
        <source>Room Number</source>
        <translation>Oda Numarası</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Soyadı</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Adı</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Anahtarlar</translation>
    </message>
    <message>
        <source>Keys created</source>
        <translation>Oluşturulan anahtarlar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>Error assigning card</source>
        <translation>Kart atanırken hata</translation>
    </message>
    <message>
        <source>Card assingment completed.</source>
        <translation>Kart ataması tamamlandı.</translation>
    </message>
</context>
<context>
    <name>vendrix::TRogerKeyFrm</name>
    <message>
        <source>Roger Key Card</source>
        <translation>Roger Anahtar Kartı</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>İşlem</translation>
    </message>
    <message>
        <source>Key Card Code</source>
        <translation>Anahtar Kart Kodu</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referans</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Misafir</translation>
    </message>
    <message>
        <source>Room Number</source>
        <translation>Oda Numarası</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Pasif</translation>
    </message>
    <message>
        <source>Card no.</source>
        <translation>Kart no.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Devre dışı bırak</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Etkinleştir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Listele</translation>
    </message>
    <message>
        <source>Card not assigned to any reservation</source>
        <translation>Kart hiçbir rezervasyona atanmamış</translation>
    </message>
    <message>
        <source>No cards on reservation</source>
        <translation>Rezervasyonda kart yok</translation>
    </message>
    <message>
        <source>The Key card does not belong to the reservation that you are checking out.<byte value="xd"/>
Are you sure that you want to delete the Key Card?</source>
        <translation>Anahtar kart, çıkışını yaptığınız rezervasyona ait değil.<byte value="xd"/>
Anahtar kartı silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Do you want to %1 all cards on reservation?</source>
        <translation>Rezervasyondaki tüm kartlara %1 işlemi uygulansın mı?</translation>
    </message>
    <message>
        <source>Are you sure that you want to %1 all cards on reservation?</source>
        <translation>Rezervasyondaki tüm kartlara %1 işlemini uygulamak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>An error ocurred duing %1</source>
        <translation>%1 sırasında bir hata oluştu</translation>
    </message>
</context>
<context>
    <name>vendrix::TChannelRestrictionForm</name>
    <message>
        <source>Channel restrictions</source>
        <translation>Kanal kısıtlamaları</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bitiş</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Göster</translation>
    </message>
    <message>
        <source>Restriction</source>
        <translation>Kısıtlama</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Süre</translation>
    </message>
    <message>
        <source>Set on the chosen days</source>
        <translation>Seçilen günlere uygula</translation>
    </message>
    <message>
        <source>Choose one or more days in the grid.</source>
        <translation>Tabloda bir veya daha fazla gün seçin.</translation>
    </message>
    <message>
        <source>The channel offers no restriction.</source>
        <translation>Kanal hiçbir kısıtlama sunmuyor.</translation>
    </message>
    <message>
        <source>A soft close, a minimum stay and a maximum stay need a length of at least one night.</source>
        <translation>Yumuşak kapatma, en az konaklama ve en fazla konaklama için en az bir gecelik süre gerekir.</translation>
    </message>
    <message>
        <source>The restriction could not be set: %1</source>
        <translation>Kısıtlama uygulanamadı: %1</translation>
    </message>
</context>
<context>
    <name>vendrix::TTicketML</name>
    <message>
        <source>Terminal not found (&apos;%1&apos;)</source>
        <translation>Terminal bulunamadı (&apos;%1&apos;)</translation>
    </message>
    <message>
        <source>Printer set up on Terminal not accessible on process Host (&apos;%1&apos;, &apos;%2&apos;, &apos;%3&apos;).
Install the printer on host.</source>
        <translation>Terminalde tanımlı yazıcıya işlemin çalıştığı ana makineden erişilemiyor (&apos;%1&apos;, &apos;%2&apos;, &apos;%3&apos;).
Yazıcıyı ana makineye kurun.</translation>
    </message>
    <message>
        <source>Print ticket require Template and Printer in Terminal setup are specified (&apos;%1&apos;, &apos;%2&apos;, &apos;%3&apos;)</source>
        <translation>Bilet yazdırmak için terminal ayarlarında şablon ve yazıcı belirtilmelidir (&apos;%1&apos;, &apos;%2&apos;, &apos;%3&apos;)</translation>
    </message>
    <message>
        <source>Ticket &quot;%1&quot; of %2 is not printed: %3</source>
        <translation>&quot;%1&quot; bileti (%2) yazdırılmadı: %3</translation>
    </message>
</context>
<context>
    <name>vendrix::TReceiptMX</name>
    <message>
        <source>Folio %1 holds no line that is not on a bill already.</source>
        <translation>%1 numaralı folyoda henüz bir faturada olmayan satır yok.</translation>
    </message>
</context>
<context>
    <name>vendrix::TTicketForm</name>
    <message>
        <source>Ticket</source>
        <translation>Bilet</translation>
    </message>
    <message>
        <source>Ticket Print Dialog</source>
        <translation>Bilet yazdırma penceresi</translation>
    </message>
    <message>
        <source>Log - Arrangement</source>
        <translation>Günlük - paket</translation>
    </message>
    <message>
        <source>Log - Print Job</source>
        <translation>Günlük - yazdırma işi</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>Print Tickets</source>
        <translation>Biletleri yazdır</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Varış</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Ayrılış</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Not</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Şablon</translation>
    </message>
    <message>
        <source>Pcs</source>
        <translation>Adet</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Kullanıcı</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Yorum</translation>
    </message>
</context>
<context>
    <name>TPeppolNational</name>
    <message>
        <source>The hotel&apos;s organisation number is missing.</source>
        <translation>Otelin kuruluş numarası eksik.</translation>
    </message>
    <message>
        <source>The hotel&apos;s organisation number %1 is not valid.</source>
        <translation>Otelin kuruluş numarası %1 geçerli değil.</translation>
    </message>
    <message>
        <source>The customer&apos;s EAN or organisation number is missing.</source>
        <translation>Müşterinin EAN veya kuruluş numarası eksik.</translation>
    </message>
    <message>
        <source>The customer&apos;s EAN number %1 is not valid.</source>
        <translation>Müşterinin EAN numarası %1 geçerli değil.</translation>
    </message>
    <message>
        <source>The customer&apos;s organisation number %1 is not valid.</source>
        <translation>Müşterinin kuruluş numarası %1 geçerli değil.</translation>
    </message>
</context>
<context>
    <name>TCashBoxComponent</name>
    <message>
        <source>Not defined</source>
        <translation>Tanımsız</translation>
    </message>
    <message>
        <source>Ledger</source>
        <translation>Cari hesap</translation>
    </message>
    <message>
        <source>Voucher</source>
        <translation>Kupon</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Nakit</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Kart</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Aktarma</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Döviz</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Diğer</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Bahşiş</translation>
    </message>
    <message>
        <source>Check-in deposit</source>
        <translation>Giriş depozitosu</translation>
    </message>
    <message>
        <source>Wanted deposit</source>
        <translation>İstenen depozito</translation>
    </message>
    <message>
        <source>Received deposit</source>
        <translation>Alınan depozito</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Giderler</translation>
    </message>
    <message>
        <source>Creditor</source>
        <translation>Alacaklı</translation>
    </message>
    <message>
        <source>Gift certificate redeemed</source>
        <translation>Hediye çeki kullanıldı</translation>
    </message>
    <message>
        <source>Gift certificate cancelled</source>
        <translation>Hediye çeki iptal edildi</translation>
    </message>
    <message>
        <source>Gift certificate issued</source>
        <translation>Hediye çeki verildi</translation>
    </message>
    <message>
        <source>Payment card</source>
        <translation>Ödeme kartı</translation>
    </message>
    <message>
        <source>Accounts receivable</source>
        <translation>Alacak hesapları</translation>
    </message>
    <message>
        <source>No credit</source>
        <translation>Kredi yok</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
</context>
<context>
    <name>vendrix::TFileViewer</name>
    <message>
        <source>The file was saved as<byte value="xd"/>%1<byte value="xd"/>No program on this workstation can show it.</source>
        <translation>Dosya şu adla kaydedildi:<byte value="xd"/>%1<byte value="xd"/>Bu iş istasyonunda onu gösterebilecek bir program yok.</translation>
    </message>
</context>
<context>
    <name>TGiftCertificateMX</name>
    <message>
        <source>The gift certificate cannot be sold: its ware has no gift certificate type.</source>
        <translation>Hediye çeki satılamaz: ürününün hediye çeki türü yok.</translation>
    </message>
    <message>
        <source>The gift certificate cannot be sold: the gift certificate number series is not set up.</source>
        <translation>Hediye çeki satılamaz: hediye çeki numara serisi tanımlanmamış.</translation>
    </message>
</context>
<context>
    <name>GetTransactions</name>
    <message>
        <source>Transfer from folio %1</source>
        <translation>%1 numaralı foliodan aktarım</translation>
    </message>
</context>
<context>
    <name>vendrix::TOTARequestorLookupEditDialog</name>
    <message>
        <source>Company name</source>
        <translation>Şirket adı</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Kimlik</translation>
    </message>
</context>
<context>
    <name>vendrix::TOTARequestorLookupListDialog</name>
    <message>
        <source>Company name</source>
        <translation>Şirket adı</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>Kimlik</translation>
    </message>
</context>
<context>
    <name>vendrix::TLetterHyperlinkDialog</name>
    <message>
        <source>Hyperlink</source>
        <translation>Köprü</translation>
    </message>
    <message>
        <source>Text to show</source>
        <translation>Görüntülenecek metin</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Only web, FTP and mail addresses can be linked: %1</source>
        <translation>Yalnızca web, FTP ve e-posta adreslerine bağlantı verilebilir: %1</translation>
    </message>
</context>
<context>
    <name>vendrix::TLetterFindDialog</name>
    <message>
        <source>Find</source>
        <translation>Bul</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Şununla değiştir</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Büyük/küçük harf eşleştir</translation>
    </message>
    <message>
        <source>Whole words only</source>
        <translation>Yalnızca tam sözcükler</translation>
    </message>
    <message>
        <source>Find what</source>
        <translation>Aranan</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Sonrakini bul</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Tümünü değiştir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>%1 replacements were made.</source>
        <translation>%1 değiştirme yapıldı.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not found.</source>
        <translation>&quot;%1&quot; bulunamadı.</translation>
    </message>
</context>
</TS>
