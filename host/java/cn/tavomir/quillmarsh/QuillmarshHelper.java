package cn.tavomir.quillmarsh;

import java.io.IOException;
import java.net.HttpURLConnection;
import java.net.Proxy;
import java.net.URI;
import java.net.URLEncoder;
import java.nio.charset.StandardCharsets;
import java.util.StringJoiner;

/**
 * Plays the platform SDK on the desktop. It logs in a local account without asking, and completes a payment by telling
 * the stand-in server. It reports every call to the host, which does what needs a window.
 */
public final class QuillmarshHelper {
    private static final int PAYMENT_TIMEOUT_MILLIS = 10_000;

    private static QuillmarshHelper instance;

    private final String account;
    private final String paymentUrl;

    private QuillmarshHelper(String account, String paymentUrl) {
        this.account = account;
        this.paymentUrl = paymentUrl;
    }

    /** With an empty payment address no payment ever completes. */
    public static void create(String account, String paymentUrl) {
        instance = new QuillmarshHelper(account, paymentUrl);
    }

    public static Object getActivityInstance() {
        return instance;
    }

    /** A locally administered address that follows from the account, so the real one is never sent anywhere. */
    public static String getMacAddress() {
        final int id = instance.account.hashCode();
        return String.format("02:00:%02x:%02x:%02x:%02x", id >>> 24, id >> 16 & 255, id >> 8 & 255, id & 255);
    }

    public void initSdk() {
        record("initSdk");
    }

    public void login(int client) {
        record("login");
        QuillmarshRenderer.queueEvent(() -> loginCallback(client, account, account));
    }

    public void reLogin() {
        record("reLogin");
        QuillmarshRenderer.queueEvent(() -> loginCallback(0, account, account));
    }

    public void pay(double price, int diamonds, String productName, String orderId, String orderNumber,
                    String roleName, String ownedDiamonds, String submitTime, int client) {
        record("pay", price, diamonds, productName, orderId, orderNumber, roleName, ownedDiamonds, submitTime);
        if (!paymentUrl.isEmpty() && post(paymentUrl + URLEncoder.encode(orderNumber, StandardCharsets.UTF_8))) {
            QuillmarshRenderer.queueEvent(() -> payCallback(client));
        }
    }

    /** The back key. The host asks the player, and closes the window. */
    public void logout() {
        record("logout");
    }

    /** There is no session to end, and the game leaves for its start screens by itself. */
    public void clearSession() {
        record("clearSession");
    }

    public void openPage(String url) {
        record("openPage", url);
    }

    public void sendGameInfo(int playerId, String playerName, int level, int serverId, String serverName) {
        record("sendGameInfo", playerId, playerName, level, serverId, serverName);
    }

    public void createRole(int playerId, String playerName, int level, int serverId, String serverName) {
        record("createRole", playerId, playerName, level, serverId, serverName);
    }

    public void levelUp(int playerId, String playerName, int level, int serverId, String serverName) {
        record("levelUp", playerId, playerName, level, serverId, serverName);
    }

    public void showUserCenter() {
        record("showUserCenter");
    }

    /** The platform ends the session of its own accord. */
    public static void endSession() {
        QuillmarshRenderer.queueEvent(QuillmarshHelper::clearSessionCallback);
    }

    private static void record(Object... words) {
        final StringJoiner line = new StringJoiner("\t");
        for (Object word : words) {
            line.add(String.valueOf(word));
        }
        reportToHost(line.toString());
    }

    private static boolean post(String url) {
        try {
            final HttpURLConnection connection =
                (HttpURLConnection) URI.create(url).toURL().openConnection(Proxy.NO_PROXY);
            connection.setConnectTimeout(PAYMENT_TIMEOUT_MILLIS);
            connection.setReadTimeout(PAYMENT_TIMEOUT_MILLIS);
            connection.setRequestProperty("Connection", "close");
            connection.setDoOutput(true);
            connection.getOutputStream().close();
            return connection.getResponseCode() == HttpURLConnection.HTTP_OK;
        } catch (IOException failure) {
            return false;
        }
    }

    private static native void reportToHost(String tabSeparatedCall);

    private static native void loginCallback(int client, String accessCode, String userId);

    private static native void payCallback(int client);

    private static native void clearSessionCallback();
}
